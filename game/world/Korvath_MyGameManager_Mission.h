#pragma once
// The game manager of the mission scene: the twin of the open world's manager (it derives
// from it and keeps its outfit, vehicle, police and ad parts), with one mission chosen in the
// menu ("selectedlevel", 0..8). It writes "Category_" = 1, so the shared components address
// it; puts the hero at the mission's start marker and shows the mission panel; starts the
// mission from the panel's button; and on a win unlocks the next mission, pays 1000 cash and
// shows the victory panel (time frozen) with the offer to triple the cash for a rewarded ad.
// `Next` goes on to the next mission, and home after the ninth.
//
// Results: a success waits 3 s (scaled) before the victory panel; a death in that wait
// cancels it, and a time-out cannot follow it; a second success pays nothing more. A failure
// shows its message and 2 s later (real time, so after a time-up too) the failure panel.
// A "selectedlevel" outside 0..8 is logged once and mission 0 is played (and saved), and a
// missing start marker leaves the hero where the scene put him.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/world/Korvath_MyGameManager.h"

class Korvath_Missions;

class Korvath_MyGameManager_Mission : public Korvath_MyGameManager {
public:
    static Korvath_MyGameManager_Mission* instance;
    static constexpr float kGiftBoxTime = 120.f;
    static constexpr float kSuccessWait = 3.f;
    static constexpr float kFailWait = 2.f;
    static constexpr int kWinCash = 1000;
    static constexpr int kLastMission = 8;
    static constexpr float kPoliceStep = 0.4f;

    bm::Ref<bm::Text> victory_reward;                // the "Cash" balance on the victory panel
    std::vector<bm::Ref<bm::GameObject>> playerpos;  // start markers, one per mission number
    int d = 0;                                       // the last doubling amount

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // --- called by other components ---
    void DemoEnd() override;
    void failing() override;
    void EnemyFinished() override;    // the mission's enemies are beaten: Success()
    void Mission_Success() override;  // the mission is won: Success()
    void countdownRanOut() override;  // Mission_Failed and the guidance line off
    void ChasePoliceProgress() override;
    void Success();
    void Success_now();
    void Doublee();
    // The victory panel's offer: a rewarded video, and Doublee once it has been watched.
    // Without an ad manager or a network it does nothing (logged).
    void offerDoubleReward();

    // --- bound to buttons ---
    void Paused() override;
    void Resume() override;
    void Restart() override;
    void Home() override;
    void Next() override;
    void Startmission() override;
    void Timeup() override;
    void Mission() override;
    void Mission_Failed() override;
    void FailNow() override;

private:
    void startBriefing();
    Korvath_Missions* briefing() const;
};
