#pragma once
// The hero's handler of mission and pickup volumes: mission start points, the last
// destination, the bomb, coins, health packs and the reward pickups (outfit pieces, locked
// vehicles, the gift box). It starts missions, holds the mission in progress and its outcome,
// and the guidance arrow.
//
// A volume acts only while it and the hero are both active, so a pickup pays once even when
// two of the hero's colliders enter it in one step (the first one takes it away).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

class GameManager;

class Trigger_Functions : public bm::Behaviour {
public:
    static Trigger_Functions* ins;
    static constexpr int kMissions = 9;
    static constexpr int kCoinCash = 10;
    static constexpr int kHealthPack = 20;

    // Where the mission in progress stands. A mission is decided once: the first result holds.
    enum class Outcome {
        None,     // no mission started yet
        Running,  // started, undecided
        Winning,  // won, the game manager's wait before the result is under way
        Won,
        Lost,
    };

    bm::Ref<bm::GameObject> Arrow_follow;                     // the guidance arrow
    std::vector<bm::Ref<bm::GameObject>> Missions_GetPoints;  // start points, index = mission 0..8
    std::vector<bm::Ref<bm::GameObject>> Missions;            // mission templates, same index
    bm::Ref<bm::GameObject> misioPos;                         // where mission objects are made
    bm::Ref<bm::GameObject> Active_Mission;                   // the mission in progress, or none
    std::string redtype;                                      // reward type of the last pickup
    int Mission_number = 0;
    Outcome outcome = Outcome::None;

    // Starts mission `MyMission` (0..8): hides the HUD and the start points and makes the
    // mission object at misioPos. Ignored while a mission is undecided; a number with no
    // mission behind it is logged once and mission 0 starts (nothing at all without one).
    void Start_Mission(int MyMission);
    // Declares the mission in progress won: the game manager's Mission_Success.
    void SuccessNow();
    // A mission object exists and its result is still open.
    bool missionUndecided() const;

    // The reward-pickup name tables: the index a name offers, or -1 for a name not listed.
    static int vehicleNumber(std::string_view name);
    static int skinNumber(std::string_view name);
    static int headNumber(std::string_view name);
    static int braceletNumber(std::string_view name);

    // Publishes `ins`; in the open world ("Category_" 0) shows every mission start point.
    void start() override;
    void onDestroy() override;
    void onTriggerEnter(bm::Collider& other) override;
    void onTriggerExit(bm::Collider& other) override;

private:
    bool isHero() const;
    void enterRewardPickup(bm::GameObject& volume, GameManager& gm);
    // Takes a coin or health pack away and plays its sound on the hero.
    void collect(bm::GameObject& volume, GameManager& gm, size_t sound);
    void setStartPointsActive(bool on);

    bool noManagerLogged_ = false;
    bool badMissionLogged_ = false;
};
