/*
 * Runs one mission from the briefing to its result. Creation publishes the instance and makes the
 * item set, start() settles which saved mission is played and puts the hero in place, and the
 * panel's button hands that number to the hero's triggers. Success, time-out and death then meet
 * in one shared outcome, read with missionOutcome and set with decideMission; it goes from Running
 * through Winning to Won, or to Lost, and each path checks it before acting. Progress and cash are
 * saved before the victory panel opens, so a scene change afterwards finds them stored.
 */
#include "game/world/Korvath_MyGameManager_Mission.h"

#include <algorithm>
#include <climits>

#include "engine/core/Clock.h"
#include "engine/core/EngineStartReset.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Str.h"
#include "game/ads/Ads_Manager.h"
#include "game/ads/FirebaseHandler.h"
#include "game/ads/RewardedVideoAdz.h"
#include "game/core/SavedKeys.h"
#include "game/core/SceneNames.h"
#include "game/frontend/Korvath_MainMenu.h"
#include "game/frontend/Korvath_Missions.h"
#include "game/player/playercontroller.h"
#include "game/vehicles/police_Activated.h"
#include "game/world/TimeController.h"

using namespace bm;
using Outcome = Trigger_Functions::Outcome;

// Hides the base class's static of the same name. awake() sets only this one, so a lookup through
// the base's pointer does not find this manager.
Korvath_MyGameManager_Mission* Korvath_MyGameManager_Mission::instance = nullptr;
namespace {
// A new run of the game starts with these as the process started with them.
const bool staticsReset = bm::resetAtEngineStart([] { Korvath_MyGameManager_Mission::instance = nullptr; });

void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

void setText(const Ref<Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Creation, start and the frame

void Korvath_MyGameManager_Mission::awake() {
    Time::setTimeScale(1.f);
    instance = this;
    GiftBoxTime = kGiftBoxTime;
    // Written this early because liveGameManager() picks the manager by this key.
    SavedKeys::Category_.set(1);
    md = findObjectOfType<Ads_Manager>();
    SavedKeys::Gunz.set(0);
    if (itemthings) Allitems = &instantiate(*itemthings, transform().position(), transform().rotation());
    // On the first entry the demo takes the place of DemoEnd(), which then has to be called from
    // outside to bring up the canvas, camera and hero. The saved flag makes later entries go
    // straight to DemoEnd().
    if (SavedKeys::first.get() == 0) {
        if (MyDemo) instantiate(*MyDemo, MyDemo->transform().position(), Quat(1.f, 0.f, 0.f, 0.f));
        SavedKeys::first.set(1);
        return;
    }
    DemoEnd();
}

// The launchers wait for the mission's start; the briefing types itself.
void Korvath_MyGameManager_Mission::DemoEnd() {
    setActive(Main_Canvas, true);
    setActive(playercamera, true);
    setActive(Hero_Player, true);
    startBriefing();
    invoke(&Korvath_MyGameManager_Mission::adcall, 2.f);
}

Korvath_Missions* Korvath_MyGameManager_Mission::briefing() const {
    return getComponent<Korvath_Missions>();
}

void Korvath_MyGameManager_Mission::startBriefing() {
    Korvath_Missions* brief = briefing();
    if (!brief) return;
    // The briefing asks through this callback instead of copying the flag, so it notices when
    // Startmission() clears soundchk. The Ref is tested first, so the answer is false once the
    // manager is gone. It is set before the briefing is enabled, so it is in place from the first
    // use.
    brief->soundchk = [self = Ref<Korvath_MyGameManager_Mission>(this)] { return self && self->soundchk; };
    brief->setEnabled(true);
}

void Korvath_MyGameManager_Mission::start() {
    selectedlevel = SavedKeys::selectedlevel.get();
    if (selectedlevel < 0 || selectedlevel > kLastMission) {
        // Saved back, so the briefing, Next and the unlock all speak of the same mission.
        Log::warning(str("Saved \"selectedlevel\" = ", selectedlevel, " is not a mission (0..", kLastMission,
                         "): mission 1 is played"));
        selectedlevel = 0;
        SavedKeys::selectedlevel.set(0);
    }
    logGPStarted("Start_Mission", selectedlevel);
    setText(timebox, fixed(startTime, 2));
    Time::setTimeScale(1.f);
    dressHero();
    Mission();
    // selectedlevel is already within 0..8 here, but the scene may hold fewer markers: with five
    // of them, mission number 6 gets null. An empty entry also gives null, and both end in the
    // warning below.
    GameObject* marker =
        selectedlevel < static_cast<int>(playerpos.size()) ? playerpos[selectedlevel].get() : nullptr;
    if (marker && Hero_Player)
        Hero_Player->transform().setPositionAndRotation(marker->transform().position(),
                                                        marker->transform().rotation());
    else if (!marker)
        Log::warning(
            str("No start marker for mission ", selectedlevel + 1, ": the hero starts where he stands"));
}

void Korvath_MyGameManager_Mission::update() {
    // Scaled time, so the gift timer stands still behind the frozen victory panel. The overshoot
    // is dropped at the restart: 0.01 s left and a 0.02 s frame give -0.01, and the next wait is
    // again the full 120 s.
    GiftBoxTime -= Time::deltaTime();
    if (GiftBoxTime > 0.f) return;
    GiftBoxTime = kGiftBoxTime;
    if (MyGift && MyGiftPos) {
        MyGift->transform().setPositionAndRotation(MyGiftPos->transform().position(),
                                                   MyGiftPos->transform().rotation());
        MyGift->setActive(true);
    }
}

void Korvath_MyGameManager_Mission::onDestroy() {
    // Clears the pointer only if it is still ours, so a late destruction cannot wipe out a
    // successor that has already registered.
    if (instance == this) instance = nullptr;
}

// ---------------------------------------------------------------------------------------
// The mission

void Korvath_MyGameManager_Mission::Mission() {
    Time::setTimeScale(1.f);
    setActive(missionpanel, true);
}

void Korvath_MyGameManager_Mission::Startmission() {
    Trigger_Functions* triggers = heroTriggers();
    // A second press would otherwise call Start_Mission again on a mission already running.
    if (triggers && triggers->missionUndecided()) return;  // the panel's button pressed twice
    soundchk = false;
    playButtonSound();
    Time::setTimeScale(1.f);
    if (triggers) triggers->Start_Mission(selectedlevel);
    setActive(missionpanel, false);
    setLaunchersEnabled(true);
    if (adsOnline()) hideRectBanner();
}

void Korvath_MyGameManager_Mission::Mission_Success() {
    Success();
}

void Korvath_MyGameManager_Mission::EnemyFinished() {
    Success();
}

void Korvath_MyGameManager_Mission::Success() {
    const Outcome now = missionOutcome();
    // Running becomes Winning at once, so a second success within the 3 s wait stops here and
    // schedules no second payout. The wait leaves room for failing() to turn the win into a loss.
    if (now != Outcome::Running && now != Outcome::None) return;  // one result per mission
    decideMission(Outcome::Winning);
    invoke(&Korvath_MyGameManager_Mission::Success_now, kSuccessWait);
}

void Korvath_MyGameManager_Mission::Success_now() {
    // Only a win still pending pays; a death during the wait has set Lost. Moving on to Won first
    // makes failing() ignore anything that happens behind the panel.
    if (missionOutcome() != Outcome::Winning) return;
    decideMission(Outcome::Won);
    hideBanner();
    logLevelCompleted("Completed", SavedKeys::Category_.get(), SavedKeys::unlockedlevels.get());
    // Only the furthest mission unlocks another: with both values at 3 the unlocked count becomes
    // 4, while replaying mission number 1 leaves it at 3. The log line above therefore reports the
    // count from before the unlock.
    if (SavedKeys::selectedlevel.get() >= SavedKeys::unlockedlevels.get()) SavedKeys::unlockedlevels.add(1);
    SavedKeys::Cash.add(kWinCash);
    setText(victory_reward, std::to_string(SavedKeys::Cash.get()));
    setActive(successpanel, true);
    cancelInvoke(&Korvath_MyGameManager_Mission::Success_now);
    setLaunchersEnabled(false);
    // Next(), Restart() and Home() each set the scale back to 1 before they leave the scene.
    Time::setTimeScale(0.f);
}

void Korvath_MyGameManager_Mission::Doublee() {
    // Twice the balance is added, so it triples; in 64 bits, and never past the int range.
    const int64_t cash = SavedKeys::Cash.get();
    // The amount added and the new balance are clamped separately. Cash of 1500 gives d = 3000 and
    // a balance of 4500; cash of 1,000,000,000 gives d = 2,000,000,000, which still fits, while
    // the balance stops at 2,147,483,647 and is logged.
    d = static_cast<int>(std::clamp<int64_t>(2 * cash, INT_MIN, INT_MAX));
    const int64_t total = std::clamp<int64_t>(cash + 2 * cash, INT_MIN, INT_MAX);
    if (total != cash + 2 * cash) Log::warning("The tripled cash stops at the end of its range");
    SavedKeys::Cash.set(static_cast<int>(total));
    setText(victory_reward, std::to_string(SavedKeys::Cash.get()));
}

void Korvath_MyGameManager_Mission::offerDoubleReward() {
    // Only makes the request; the cash does not change here but in Doublee().
    if (!RewardedVideoAdz::Ins) {
        Log::info("No rewarded offers in this scene: the cash stays as it is");
        return;
    }
    RewardedVideoAdz::Ins->Buttons_Economy("Double_Reward");
}

void Korvath_MyGameManager_Mission::Next() {
    // After the last mission the way goes home (Home clicks for itself).
    if (SavedKeys::selectedlevel.get() > kLastMission - 1) {
        Home();
        return;
    }
    playButtonSound();
    Korvath_MainMenu::gameplayback = true;
    Time::setTimeScale(1.f);
    // Saved before the scene change, because start() in the reloaded scene reads the mission from
    // this key. From 7 it goes to 8, the last mission; from 8 the branch above has already gone
    // home.
    SavedKeys::selectedlevel.set(SavedKeys::selectedlevel.get() + 1);
    if (FirebaseHandler::instance)
        FirebaseHandler::instance->logLevelNext("Next_Mission_", SavedKeys::Category_.get(),
                                                SavedKeys::selectedlevel.get());
    changeScene(SceneNames::Missions);
}

// ---------------------------------------------------------------------------------------
// Failure

void Korvath_MyGameManager_Mission::countdownRanOut() {
    // Reached from TimeController::update(), which stops its clock before calling, so one expiry
    // arrives once. The guidance line is switched off even when the outcome was already decided.
    Mission_Failed();
    Trigger_Functions* triggers = heroTriggers();
    if (triggers && triggers->Arrow_follow)
        if (auto* line = triggers->Arrow_follow->getComponent<playercontroller>()) line->setEnabled(false);
}

void Korvath_MyGameManager_Mission::Mission_Failed() {
    // A time-out after a success (or a second failure) changes nothing.
    const Outcome now = missionOutcome();
    if (now != Outcome::Running && now != Outcome::None) return;
    // Set before the wait, so a success reported during the next 2 s is refused.
    decideMission(Outcome::Lost);
    setActive(Failed_Mission_msg, true);
    // A scaled wait would never end after Timeup(), which sets the time scale to 0 before coming
    // here.
    failAfterRealSeconds(kFailWait);
}

void Korvath_MyGameManager_Mission::FailNow() {
    // Runs at the end of the real-time wait; the outcome was already set to Lost when the wait
    // began.
    setActive(Ad_loading, true);
    setActive(failpanel, true);
    destroyMission();
    setLaunchersEnabled(false);
    logLevelFailed("Fail_Missions_", 0, 0);
}

void Korvath_MyGameManager_Mission::failing() {
    // Unlike Mission_Failed(), this lets Winning through, so a death can still overturn a success
    // that has not been paid. It also opens the failure panel at once, without the 2 s wait.
    if (missionOutcome() == Outcome::Won) return;  // behind the victory panel nothing can die
    // A death in the wait before the victory panel takes the success away.
    cancelInvoke(&Korvath_MyGameManager_Mission::Success_now);
    decideMission(Outcome::Lost);
    setActive(Failed_Mission_msg, true);
    setActive(Ad_loading, true);
    setActive(failpanel, true);
    destroyMission();
    setLaunchersEnabled(false);
    logLevelFailed("Fail_Missions_", 0, 0);
    hideBanner();
}

void Korvath_MyGameManager_Mission::Timeup() {
    Time::setTimeScale(0.f);
    Mission_Failed();
}

// ---------------------------------------------------------------------------------------
// Buttons

void Korvath_MyGameManager_Mission::Paused() {
    hideBanner();
    playButtonSound();
    setLaunchersEnabled(false);
    setActive(Ad_loading, true);
    setActive(pausedpanel, true);
    // The level-failed event also carries pause, resume, restart and home; the mode string tells
    // them apart, and category and level are passed as 0.
    logLevelFailed("Pause_Missions_", 0, 0);
}

void Korvath_MyGameManager_Mission::Resume() {
    playButtonSound();
    setLaunchersEnabled(true);
    hideRectBanner();
    logLevelFailed("Resume_Missions_", 0, 0);
    setActive(pausedpanel, false);
    // Set to 1 outright, not to an earlier value, so any slower or faster scale from before the
    // pause is not restored.
    Time::setTimeScale(1.f);
}

void Korvath_MyGameManager_Mission::Restart() {
    playButtonSound();
    Time::setTimeScale(1.f);
    hideRectBanner();
    hideBanner();
    logLevelFailed("Restart_Missions_", 0, 0);
    // The saved selectedlevel is left alone, so the reloaded scene plays the same mission.
    changeScene(SceneNames::Missions);
}

void Korvath_MyGameManager_Mission::Home() {
    playButtonSound();
    Korvath_MainMenu::gameplayback = true;
    Time::setTimeScale(1.f);
    hideRectBanner();
    hideBanner();
    logLevelFailed("home_Missions_", 0, 0);
    changeScene(SceneNames::MainMenu);
}

// ---------------------------------------------------------------------------------------
// Police: four offences start a chase

void Korvath_MyGameManager_Mission::ChasePoliceProgress() {
    // Each offence adds 0.4, so the first three take the bar from 0 to 0.4, 0.8 and then full, and
    // the fourth falls through to start the chase. Without a bar the first offence starts it.
    // While chaseActive is set, calls skip the filling.
    if (poilceBar && poilceBar->fillAmount() < 1.f && !chaseActive) {
        poilceBar->setFillAmount(poilceBar->fillAmount() + kPoliceStep);
        return;
    }
    setActive(poilice_offbtn, true);
    chaseActive = true;
    if (auto* police = Hero_Player ? Hero_Player->getComponent<police_Activated>() : nullptr)
        police->setEnabled(true);
    // Emptied so that counting begins at zero again once chaseActive is cleared.
    if (poilceBar) poilceBar->setFillAmount(0.f);
}
