#pragma once
// What every game manager offers the rest of the game: the open world's manager and, with the
// missions, the missions' manager have the same fields and these operations. Components reach
// the one running in their scene through liveGameManager() (LiveGameManager.h), never through
// a concrete manager's `instance`.
//
// The fields are scene references and play state the shared components read and write; the
// operations are the ones they call. Each manager keeps the rest of its own fields.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

class GameManager : public bm::Behaviour {
public:
    // --- scene references ---
    bm::Ref<bm::GameObject> Hero_Player;           // carries the input, Trigger_Functions, police_Activated
    bm::Ref<bm::GameObject> Main_Canvas;           // the HUD
    std::vector<bm::Ref<bm::GameObject>> AimGuns;  // launchers: on while playing, off while paused
    // 0 coin pickup, 1 health pickup, 2 a vehicle destroyed (played on the hero).
    std::vector<bm::ClipRef> mysound;
    // Pickup templates a beaten enemy, pedestrian or vehicle drops; one of the first two at random.
    std::vector<bm::Ref<bm::GameObject>> SpawnProp;
    bm::Ref<bm::GameObject> Timer_br;  // the mission countdown bar; carries TimeController
    bm::Ref<bm::GameObject> Start_Mission_msg;
    bm::Ref<bm::GameObject> GetOutCarBtn;
    bm::Ref<bm::GameObject> RewardGet_btn, LockVehicleGet_btn;
    bm::Ref<bm::GameObject> bombOff_;
    std::vector<bm::Ref<bm::GameObject>> herobands;
    bm::Ref<bm::Image> poilceBar;  // police-chase progress, fill 0..1
    bm::Ref<bm::GameObject> poilice_offbtn;

    // --- play state ---
    bool chaseActive = false;  // a police chase is running
    int active_Mission = 0;    // the side mission in progress (0..8)
    // The item offered by the reward pickup the hero last touched.
    int skinget = 0, HeadGet = 0, BracletGet = 0, vehicleGet = 0, GiftGet = 0;

    // --- operations other components call ---
    virtual void DemoEnd() = 0;
    virtual void failing() = 0;              // the hero died
    virtual void EnemyFinished() = 0;        // the fight's enemy group is beaten
    virtual void ChasePoliceProgress() = 0;  // an offence: start or feed the police chase
    virtual void Chase_Off() = 0;
    virtual void coinscount(int coinsreceived) = 0;
    virtual void Apply_Skins() = 0;
    virtual void Apply_Heads() = 0;
    virtual void Apply_Braclets() = 0;
    virtual void Vehicle_Reward() = 0;
    virtual void Mission_Success() = 0;  // the mission in progress is won
    virtual void countdownRanOut() = 0;  // the leg's countdown reached 0
    virtual void GiftReward() = 0;

protected:
    GameManager() = default;
    GameManager(const GameManager&) = default;
};
