/*
 * Pays a cash reward that rises with each claim up to a last step, with a wait between claims.
 * onEnable() loads the saved day and claim time and opens the panel when a reward is due; update()
 * works out the wait again and drives that day's button and the countdown. GetReward() pays, moves
 * the day on and restarts the wait, and a popup follows shortly after. lastRewarded mirrors its
 * saved key, so both must change together. Times are ticks of 100 ns.
 */
#include "game/frontend/DailyReward.h"

#include <cmath>
#include <cstdio>

#include "engine/app/LocalTime.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/core/SavedKeys.h"
#include "game/frontend/Korvath_MainMenu.h"
#include "kits/uiextras/ScalePulse.h"

using namespace bm;

DailyReward* DailyReward::instance = nullptr;

namespace {

constexpr int kLadder[DailyReward::kSteps] = {500, 1000, 2000, 3000, 4000, 5000, 6000};

void setActive(GameObject* o, bool on) {
    if (o) o->setActive(on);
}

// Strictly a decimal number of ticks; anything else is no claim at all.
bool parseTicks(const std::string& text, std::int64_t& out) {
    if (text.empty() || text.size() > 19) return false;
    std::int64_t value = 0;
    for (char c : text) {
        // Signs, spaces and decimal points all fail here, so "-1" is not taken as a time.
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // Written only on success; on failure readLastRewarded() puts 0 in place itself.
    out = value;
    return true;
}

}  // namespace

int DailyReward::cashFor(int day) {
    // Days count from 0, so day 0 pays 500 and day 6 pays 6000. A day outside the ladder pays 0
    // instead of reading past the table.
    return day >= 0 && day < kSteps ? kLadder[day] : 0;
}

std::string DailyReward::countdown(double secondsLeft) {
    // Rounded once, then split: 3599.6 s is 01h 00m 00s, never 00h 59m 60s.
    const long long total = secondsLeft > 0 ? std::llround(secondsLeft) : 0;
    char text[48];
    // The minutes are what remains of the hour: 3725 s gives 3725 % 3600 / 60 = 125 / 60 = 2, so
    // the text is 01h 02m 05s.
    std::snprintf(text, sizeof text, "%02lldh %02lldm %02llds", total / 3600, total % 3600 / 60, total % 60);
    return text;
}

void DailyReward::awake() {
    // The first one to wake keeps the place; a second one does not replace it.
    if (!instance) instance = this;
}

void DailyReward::onDestroy() {
    if (instance == this) instance = nullptr;
}

// Gives null for a missing button or child, which setActive() ignores, so calls can be chained
// without checks. Children are found by position, so their order under each button matters: child
// 0 is switched on for reached days and child 4 while the day can be claimed.
GameObject* DailyReward::childOf(const Ref<Button>& button, size_t index) {
    if (!button) return nullptr;
    Transform* child = button->transform().getChild(index);
    return child ? &child->gameObject() : nullptr;
}

int DailyReward::day() {
    const int saved = SavedKeys::Day.get();
    if (saved >= 0 && saved < kSteps) return saved;
    // A day out of range goes to the nearer end and is saved back, so -3 becomes 0 and later reads
    // find a valid day.
    const int fitted = saved < 0 ? 0 : kSteps - 1;
    if (!loggedDay_)
        Log::warning("DailyReward: \"Day\" " + std::to_string(saved) + " read as " + std::to_string(fitted));
    loggedDay_ = true;
    SavedKeys::Day.set(fitted);
    return fitted;
}

void DailyReward::readLastRewarded() {
    const std::string text = SavedKeys::LastRewarded.get();
    if (!parseTicks(text, lastRewarded)) {
        if (!loggedLast_)
            Log::warning("DailyReward: \"LastRewarded\" '" + text + "' is no time; counted as never");
        loggedLast_ = true;
        lastRewarded = 0;
    }
}

void DailyReward::showReached(int upTo) {
    for (int i = 0; i <= upTo && i < static_cast<int>(rewardButton.size()); ++i) {
        setActive(childOf(rewardButton[i], 0), true);
        setActive(childOf(rewardButton[i], 4), false);
    }
}

// Enables the pulse on one button and disables it on the others; -1 matches no button and so stops
// them all.
void DailyReward::pulseOnly(int step) {
    for (int i = 0; i < static_cast<int>(rewardButton.size()); ++i)
        if (rewardButton[i])
            if (auto* pulse = rewardButton[i]->getComponent<uiextras::ScalePulse>())
                pulse->setEnabled(i == step);
}

void DailyReward::onEnable() {
    flag = true;
    const int today = day();
    // On day 0 the panel opens whether or not a reward is due.
    if (today == 0) setActive(DailyRewardPanel.get(), true);
    if (SavedKeys::FirstDay.get() != 0) {
        showReached(today);
    } else {
        // A time of 0 lies so far back that the first reward is due at once. It must be saved
        // before readLastRewarded() below picks it up.
        SavedKeys::LastRewarded.set("0");
        SavedKeys::FirstDay.set(1);
    }
    readLastRewarded();
    // Needs lastRewarded to be loaded already, since the wait is measured from it.
    canGetReward = CanGetReward();
    if (canGetReward) setActive(DailyRewardPanel.get(), true);
    pulseOnly(canGetReward ? today : -1);
}

// Does more than answer: it refreshes the elapsed time that update() shows, and may save a new
// claim time. With a wait of 86400 s and a claim 3600 s ago, difference is 36000000000 ticks and
// milisec 3600000, which leaves 82800 s.
bool DailyReward::CanGetReward() {
    const std::int64_t now = LocalTime::ticks();
    if (now < lastRewarded) {
        // The clock went back past the last claim: the wait starts again from now.
        if (!loggedClock_)
            Log::warning("DailyReward: the clock is behind the last claim; the wait starts again");
        loggedClock_ = true;
        lastRewarded = now;
        SavedKeys::LastRewarded.set(std::to_string(lastRewarded));
    }
    difference = now - lastRewarded;
    milisec = difference / 10000;
    milisecToWait = static_cast<float>(secondsToWait) * 1000.f;
    // In double: a difference of years in milliseconds is beyond a float's whole numbers.
    const double left = (static_cast<double>(secondsToWait) * 1000.0 - static_cast<double>(milisec)) / 1000.0;
    secondsLeft = static_cast<float>(left);
    // Strictly below 0: at exactly 0 the reward is not yet due, and the countdown reads 00h 00m
    // 00s.
    if (left < 0) {
        pulseOnly(day());
        return true;
    }
    return false;
}

void DailyReward::update() {
    canGetReward = CanGetReward();
    const int today = day();
    // When the list has no button for this day, the empty reference skips the button steps while
    // the text still updates.
    const Ref<Button> button =
        today < static_cast<int>(rewardButton.size()) ? rewardButton[today] : Ref<Button>();
    if (canGetReward) {
        if (displayText) displayText->text = "Claim Today's Reward!";
        if (button) button->interactable = true;
        setActive(childOf(button, 0), false);
        setActive(childOf(button, 4), true);
        // onEnable() sets the flag, so this is logged once per showing and not on each frame.
        if (flag) {
            flag = false;
            Log::info("can get reward=" + std::string(canGetReward ? "True" : "False"));
        }
        return;
    }
    if (button) button->interactable = false;
    setActive(childOf(button, 4), false);
    // Uses the milisec that CanGetReward() has just refreshed, and stays in double because
    // secondsLeft is only a float.
    const double left = (static_cast<double>(secondsToWait) * 1000.0 - static_cast<double>(milisec)) / 1000.0;
    if (displayText) displayText->text = "Reward in \"" + countdown(left) + "\"";
}

void DailyReward::GetReward() {
    const int today = day();
    if (auto* menu = getComponent<Korvath_MainMenu>(); menu && menu->buttonSound.size() > 1)
        if (auto* source = getComponent<AudioSource>(); source && menu->buttonSound[1])
            source->playOneShot(menu->buttonSound[1]);
    // Only a claimable reward is paid and restarts the wait; an early tap changes nothing.
    if (!canGetReward || !CanGetReward()) return;
    // Uses the day read at the top, before the claim moves the saved day on.
    showReached(today);
    for (int i = 0; i <= today && i < static_cast<int>(rewardButton.size()); ++i)
        if (GameObject* name = childOf(rewardButton[i], 1)) Log::info("Reward=" + name->name());
    const Ref<Button> button =
        today < static_cast<int>(rewardButton.size()) ? rewardButton[today] : Ref<Button>();
    if (button) button->interactable = false;
    SavedKeys::Cash.add(cashFor(today));
    // Written with the claim: the popup 0.5 s later must not be what saves the step.
    claimed_ = today;
    // The last step is not moved on, so later claims keep paying its amount.
    if (today < kSteps - 1) SavedKeys::Day.set(today + 1);
    canGetReward = false;
    // Set in memory and in the save together; the next frame's check then counts the wait from
    // this moment.
    lastRewarded = LocalTime::ticks();
    SavedKeys::LastRewarded.set(std::to_string(lastRewarded));
    invoke(&DailyReward::Daily_Reward_False, 0.5f);
    pulseOnly(-1);
}

void DailyReward::Daily_Reward_False() {
    // Uses claimed_ because day() may already give the next step by now. A day without a popup in
    // the list shows nothing.
    if (claimed_ < static_cast<int>(RewardPrefabs.size())) setActive(RewardPrefabs[claimed_].get(), true);
}

void DailyReward::Panel_False() {
    setActive(DailyRewardPanel.get(), false);
    for (auto& popup : RewardPrefabs) setActive(popup.get(), false);
}

// Forgets the last claim, so the next check finds the wait over. The memory copy is reset too
// because the save is read again only in onEnable(). The day is left alone, so the next claim pays
// the step already reached.
void DailyReward::HandleShowResult() {
    SavedKeys::LastRewarded.set("0");
    lastRewarded = 0;
}
