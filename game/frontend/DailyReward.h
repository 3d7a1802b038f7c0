#pragma once
// The daily reward: a ladder of seven cash rewards, one claim per waiting period, the last
// step repeating. It sits on the main menu's object and runs each time the menu starts: it
// opens its panel when a reward can be claimed and shows a live countdown otherwise.
//
// Time is the player's local time in 100-ns ticks (LocalTime), the count "LastRewarded" keeps.
// A claim pays, advances "Day" and restarts the wait in the same moment, so leaving the
// screen right after it loses nothing; the popup of the step claimed follows 0.5 s later.
// A clock set back before the last claim restarts the wait from now (neither an instant claim
// nor a wait longer than one period); an unreadable "LastRewarded" counts as never claimed.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class DailyReward : public bm::Behaviour {
public:
    static constexpr int kSteps = 7;
    // The first instance that awoke.
    static DailyReward* instance;

    // --- scene settings ---
    int secondsToWait = 10;
    // One button per ladder step; child 0 is its reached mark, child 1 names it, child 4 is its
    // claim highlight. A ScalePulse on it is its pulse.
    std::vector<bm::Ref<bm::Button>> rewardButton;
    bm::Ref<bm::Text> displayText;  // optional
    bm::Ref<bm::GameObject> DailyRewardPanel;
    std::vector<bm::Ref<bm::GameObject>> RewardPrefabs;  // the popup of each step

    // --- state ---
    bool canGetReward = true;
    std::int64_t lastRewarded = 0;  // ticks of the last claim, 0: never
    std::int64_t difference = 0, milisec = 0;
    float milisecToWait = 0, secondsLeft = 0;
    bool flag = false;

    // Cash paid for claiming ladder step `day` (0..6).
    static int cashFor(int day);
    // The countdown as the panel shows it: 01h 05m 09s. The total is rounded once.
    static std::string countdown(double secondsLeft);

    void awake() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;

    // --- bound to the panel ---
    void GetReward();
    void Panel_False();
    void HandleShowResult();  // makes a reward claimable at once
    // Updates the countdown fields; true when a reward can be claimed now (strictly after the
    // wait has run out).
    bool CanGetReward();

    // --- scheduled by name ---
    void Daily_Reward_False();

private:
    int day();  // the saved step, brought into 0..6
    void readLastRewarded();
    void showReached(int upTo);
    void pulseOnly(int step);
    static bm::GameObject* childOf(const bm::Ref<bm::Button>& button, size_t index);

    int claimed_ = 0;  // the step whose popup follows a claim
    bool loggedDay_ = false, loggedLast_ = false, loggedClock_ = false;
};
