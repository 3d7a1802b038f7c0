/*
 * Runs the open world around the hero: it shows the HUD, camera and hero, dresses him from saved
 * numbers, counts down to the reward offer and the gift box, hands out rewards, settles side
 * missions and answers the panel buttons. awake publishes the object in `instance` and may hold
 * play back until DemoEnd; start dresses the hero, and update runs the two countdowns. The mission
 * methods share one outcome, kept on the hero's Trigger_Functions, and check it so that a late
 * call does not settle a mission twice. Ad and analytics calls go through small wrappers that do
 * nothing when their manager is absent.
 */
#include "game/world/Korvath_MyGameManager.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineStartReset.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Str.h"
#include "engine/physics/Rigidbody.h"
#include "game/ads/Ads_Manager.h"
#include "game/ads/FirebaseHandler.h"
#include "game/core/Brusk_Loading.h"
#include "game/core/SavedKeys.h"
#include "game/core/SceneNames.h"
#include "game/frontend/Korvath_MainMenu.h"
#include "game/player/ThirdPersonUserControl.h"
#include "game/vehicles/AIVehicle.h"
#include "game/vehicles/BikeComponents.h"
#include "game/vehicles/CarComponents.h"
#include "game/vehicles/police_Activated.h"
#include "game/world/SpawnItems.h"
#include "game/world/TimeController.h"
#include "game/world/Trigger_Functions.h"
#include "kits/vehicles/HelicopterController.h"
#include "kits/weapons/Launcher.h"

using namespace bm;

Korvath_MyGameManager* Korvath_MyGameManager::instance = nullptr;
namespace {
// A new run of the game starts with these as the process started with them.
const bool staticsReset = bm::resetAtEngineStart([] { Korvath_MyGameManager::instance = nullptr; });
}  // namespace

namespace {

// Seconds between two reward offers; awake, update and reset_time all restart the countdown from
// it.
constexpr float kAdCountdown = 90.f;
constexpr float kGiftBoxTime = 150.f;
// The cap for both the selected level in Next1 and the unlocked level in Success.
constexpr int kLastLevel = 40;
// Indices into Myvehicle whose parts differ: Vehicle_Reward opens number 5 through BikeComponents
// and also switches on the flight component of number 7.
constexpr int kBike = 5;
constexpr int kHeli = 7;
constexpr int kGiftCash = 1000;
constexpr int kSuccessCash = 1000;

using ObjectList = std::vector<Ref<GameObject>>;

void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

// An index outside the list and an empty entry both give null, which the setActive overload below
// accepts, so callers can chain the two without a check.
GameObject* entry(const ObjectList& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

void setActive(GameObject* object, bool active) {
    if (object) object->setActive(active);
}

void setText(const Ref<Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

// Whole seconds, halves away from zero, and never "-0" in the frame the countdown runs out.
std::string wholeSeconds(float seconds) {
    // For example 89.5 shows as 90, 89.4 as 89, and -0.3 as 0.
    const long whole = std::lround(seconds);
    return std::to_string(whole == 0 ? 0L : whole);
}

// A reward vehicle's kit component opens its get-on volumes.
template <class Handles>
void openHandles(GameObject& vehicle) {
    // A vehicle without this kit component is left as it is.
    if (auto* handles = vehicle.getComponent<Handles>()) {
        setActive(handles->handleTrigger, true);
        setActive(handles->handleTrigger1, true);
    }
}

}  // namespace

// One kind of outfit described as data. The pointers to members name the lists and the offered
// index, so dressHero, wear and applyOutfit serve skins, heads and bands with the same code.
struct Korvath_MyGameManager::OutfitSlot {
    const IntKey& key;
    // The index in the manager that applyOutfit reads when the reward is granted.
    int Korvath_MyGameManager::*offered;
    ObjectList Korvath_MyGameManager::*worn;  // null: the body texture
    ObjectList Korvath_MyGameManager::*pickups;
    // The same pickups in the item set that awake instantiates, as opposed to the manager's own
    // list above.
    ObjectList SpawnItems::*itemPickups;
    // Child index under `herocams` of the camera that shows this outfit off; cam_off switches off
    // children 0 to 2, so a new slot must fit that range.
    size_t previewCamera;
};

namespace {
using GM = Korvath_MyGameManager;
// The skin has no list of worn pieces, so wear puts a texture on the body instead. Its number is
// saved under the `Gun` key.
const GM::OutfitSlot kSkins{SavedKeys::Gun, &GM::skinget, nullptr, &GM::MySkins, &SpawnItems::MySkins, 0};
const GM::OutfitSlot kHeads{SavedKeys::heads, &GM::HeadGet,        &GM::heromasks,
                            &GM::MyHead,      &SpawnItems::MyHead, 1};
const GM::OutfitSlot kBands{SavedKeys::bands, &GM::BracletGet,        &GM::herobands,
                            &GM::MyBraclet,   &SpawnItems::MyBraclet, 2};
}  // namespace

// ---------------------------------------------------------------------------------------
// Creation, start and the frame

void Korvath_MyGameManager::awake() {
    // The time scale is global, and a scene can be left while it is 0, as Timeup sets it; without
    // this the next one would start frozen.
    Time::setTimeScale(1.f);
    instance = this;
    startTime = kAdCountdown;
    GiftBoxTime = kGiftBoxTime;
    // Looked up once. Null is a valid result: adsOnline is then false and the banner wrappers do
    // nothing.
    md = findObjectOfType<Ads_Manager>();
    SavedKeys::OneTime.set(1);
    if (itemthings) Allitems = &instantiate(*itemthings, transform().position(), transform().rotation());
    SavedKeys::Gunz.set(0);
    if (SavedKeys::first.get() == 0) {
        // The first entry after a mode choice: the demo flies over the city and calls
        // DemoEnd; the HUD, the camera and the hero wait for it.
        if (MyDemo) instantiate(*MyDemo, MyDemo->transform().position(), Quat(1.f, 0.f, 0.f, 0.f));
        // Set before the return, so the demo plays once and the next awake goes straight to
        // showPlay, until something sets the key back to 0.
        SavedKeys::first.set(1);
        return;
    }
    showPlay();
}

void Korvath_MyGameManager::showPlay() {
    setActive(Main_Canvas, true);
    setActive(playercamera, true);
    setActive(Hero_Player, true);
    setLaunchersEnabled(true);
}

void Korvath_MyGameManager::DemoEnd() {
    showPlay();
}

void Korvath_MyGameManager::start() {
    // adcall tests the connection when it runs, four seconds in, and not here.
    invoke(&Korvath_MyGameManager::adcall, 4.f);
    logGPStarted("Start_OpenWorld", SavedKeys::OpenCount.get());
    setText(timebox, fixed(startTime, 2));
    Time::setTimeScale(1.f);
    // A copy for this scene: coinscount uses it to find the coin target even if a button changes
    // the saved level later.
    selectedlevel = SavedKeys::selectedlevel.get();
    dressHero();
    Time::setTimeScale(1.f);
}

void Korvath_MyGameManager::dressHero() {
    // The skin is resolved here and reused in the loop below, so `selectedgun` always agrees with
    // what the body wears.
    selectedgun = savedIndex(SavedKeys::Gun, herotextures.size());
    for (const OutfitSlot* slot : {&kSkins, &kHeads, &kBands}) {
        const int index = slot->worn ? savedIndex(slot->key, outfitCount(*slot)) : selectedgun;
        wear(*slot, index);
        // What the hero already wears is not offered in the world.
        setActive(entry(this->*slot->pickups, index), false);
    }
}

void Korvath_MyGameManager::update() {
    const float dt = Time::deltaTime();
    startTime -= dt;
    GiftBoxTime -= dt;
    setText(timebox, wholeSeconds(startTime));
    setText(ad_warntime, wholeSeconds(startTime));
    // The countdown restarts whether or not an offer could be shown, so an offline player is asked
    // again after another 90 seconds and not on every frame.
    if (startTime <= 0.f && !show_ad) {
        show_ad = true;
        if (adsOnline()) {
            // Counts the offers shown; the new total goes into the log line below and into later
            // start and pause events.
            SavedKeys::OpenCount.add(1);
            logLevelCompleted("Ad_Showed", SavedKeys::Category_.get(), SavedKeys::OpenCount.get());
            setActive(loopReward, true);
        }
        startTime = kAdCountdown;
        show_ad = false;
        Time::setTimeScale(1.f);
    }
    // The box's countdown restarts even when the box or its place is missing. A box nobody has
    // taken is moved back to MyGiftPos; one hidden by GiftReward appears again.
    if (GiftBoxTime <= 0.f) {
        GiftBoxTime = kGiftBoxTime;
        if (MyGift && MyGiftPos) {
            MyGift->transform().setPositionAndRotation(MyGiftPos->transform().position(),
                                                       MyGiftPos->transform().rotation());
            MyGift->setActive(true);
        }
    }
}

void Korvath_MyGameManager::onDestroy() {
    // The next scene's manager may already have published itself when this one is destroyed;
    // clearing without the test would wipe out the new one.
    if (instance == this) instance = nullptr;
}

void Korvath_MyGameManager::adcall() {
    if (adsOnline()) showBanner();
}

// ---------------------------------------------------------------------------------------
// Outfit, vehicle and gift rewards

int Korvath_MyGameManager::savedIndex(const IntKey& key, size_t count) {
    // Turns a saved number into one that can index the list: with 5 items a saved 3 stays 3, while
    // 7 or -1 becomes 0. The saved value itself is not corrected.
    const int index = key.get();
    if (index >= 0 && static_cast<size_t>(index) < count) return index;
    if (count == 0) return 0;  // a scene that dresses nobody (a test yard) has nothing to index
    // insert reports true only the first time a key is added, so each key is warned about once in
    // this manager's life.
    if (badIndexLogged_.insert(std::string(key.name)).second)
        Log::warning(str("Saved \"", key.name, "\" = ", index, " is not one of the ", count,
                         " items: the hero wears item 0"));
    return 0;
}

void Korvath_MyGameManager::wear(const OutfitSlot& slot, int index) {
    if (!slot.worn) {
        if (index < 0 || index >= static_cast<int>(herotextures.size()) || !playerbody) return;
        if (auto material = playerbody->instanceMaterial(0)) {
            // Both maps take the same picture; changing only the main one would leave the former
            // skin's detail map over it.
            material->setTexture("_MainTex", herotextures[index]);
            material->setTexture("_DetailAlbedoMap", herotextures[index]);
        }
        return;
    }
    // Everything comes off first, so at most one piece is worn. An index outside the list would
    // leave none, which is why the callers check it beforehand.
    for (auto& piece : this->*slot.worn) setActive(piece, false);
    setActive(entry(this->*slot.worn, index), true);
}

// Skins are counted by their textures, the other slots by their wearable pieces, so a range check
// always matches what wear will index.
size_t Korvath_MyGameManager::outfitCount(const OutfitSlot& slot) const {
    return slot.worn ? (this->*slot.worn).size() : herotextures.size();
}

// Grants the offered outfit in a fixed order: check the index, save it, put it on, update the
// pickups, then show the hero through the preview camera until cam_off.
void Korvath_MyGameManager::applyOutfit(const OutfitSlot& slot) {
    const int index = this->*slot.offered;
    if (index < 0 || static_cast<size_t>(index) >= outfitCount(slot)) {
        // Saved, an index with nothing behind it would leave him wearing none, now and at
        // every later start: he keeps what he wears.
        Log::warning(str("Offered \"", slot.key.name, "\" ", index, " is not one of the ", outfitCount(slot),
                         " items: the outfit is not changed"));
        return;
    }
    slot.key.set(index);
    wear(slot, index);
    // The outfit worn until now becomes available again, so all pickups are shown first and the
    // new one is hidden after; the other order would bring it back.
    for (auto& pickup : this->*slot.pickups) setActive(pickup, true);
    setActive(entry(this->*slot.pickups, index), false);
    if (SpawnItems* items = itemSet()) setActive(entry(items->*slot.itemPickups, index), false);
    // The HUD is off while the preview camera shows the hero; cam_off undoes both after 3 seconds.
    setActive(Main_Canvas, false);
    if (herocams)
        if (Transform* camera = herocams->transform().getChild(slot.previewCamera))
            camera->gameObject().setActive(true);
    invoke(&Korvath_MyGameManager::cam_off, 3.f);
}

void Korvath_MyGameManager::Apply_Skins() {
    applyOutfit(kSkins);
}
void Korvath_MyGameManager::Apply_Heads() {
    applyOutfit(kHeads);
}
void Korvath_MyGameManager::Apply_Braclets() {
    applyOutfit(kBands);
}

void Korvath_MyGameManager::cam_off() {
    setActive(Main_Canvas, true);
    if (!herocams) return;
    // Switches off all three and not just the last one used, because two rewards within 3 seconds
    // can leave two cameras on.
    for (size_t i = 0; i < 3; ++i)
        if (Transform* camera = herocams->transform().getChild(i)) camera->gameObject().setActive(false);
}

// Hands over a vehicle that already stands in the scene: its get-on volumes open, its driver
// component is enabled and its body is released to physics.
void Korvath_MyGameManager::Vehicle_Reward() {
    SavedKeys::vehicleget.set(vehicleGet);
    const int number = SavedKeys::vehicleget.get();
    if (GameObject* vehicle = entry(Myvehicle, number)) {
        // Only number 5 opens as a bike; all other numbers, the helicopter's included, look for
        // CarComponents.
        if (number == kBike)
            openHandles<BikeComponents>(*vehicle);
        else
            openHandles<CarComponents>(*vehicle);
        // The distance clean-up joins these with the world props.
        if (auto* driver = vehicle->getComponent<AIVehicle>()) driver->setEnabled(true);
        if (number == kHeli)
            if (auto* flight = vehicle->getComponent<bm::vehicles::HelicopterController>())
                flight->setEnabled(true);
        // A kinematic body does not react to forces or gravity, so the vehicle could not be driven
        // by physics before this.
        if (auto* body = vehicle->getComponent<Rigidbody>()) body->setIsKinematic(false);
    }
    // Done even when no vehicle has this number, so the pickup in the item set is hidden either
    // way.
    if (SpawnItems* items = itemSet()) setActive(entry(items->Vehickes, number), false);
}

void Korvath_MyGameManager::GiftReward() {
    SavedKeys::GiftValue.set(GiftGet);
    // Only gift 0 pays cash and hides the box; any other number is just saved.
    if (SavedKeys::GiftValue.get() != 0) return;
    SavedKeys::Cash.add(kGiftCash);
    setActive(MyGift, false);
}

SpawnItems* Korvath_MyGameManager::itemSet() const {
    return Allitems ? Allitems->getComponent<SpawnItems>() : nullptr;
}

// ---------------------------------------------------------------------------------------
// Side missions

Trigger_Functions* Korvath_MyGameManager::heroTriggers() const {
    // The running mission, its outcome and the start points live on the hero, not here. Callers
    // must expect null when the scene has no hero.
    return Hero_Player ? Hero_Player->getComponent<Trigger_Functions>() : nullptr;
}

void Korvath_MyGameManager::destroyMission() {
    if (Trigger_Functions* triggers = heroTriggers(); triggers && triggers->Active_Mission)
        destroy(*triggers->Active_Mission);
}

void Korvath_MyGameManager::showMissionStartPoints() {
    if (Trigger_Functions* triggers = heroTriggers())
        for (auto& point : triggers->Missions_GetPoints) setActive(point, true);
}

Trigger_Functions::Outcome Korvath_MyGameManager::missionOutcome() const {
    const Trigger_Functions* triggers = heroTriggers();
    // With no hero the outcome reads None, which Failed, Mission_Failed and EnemyFinished treat
    // like a running mission, so their panels still appear.
    return triggers ? triggers->outcome : Trigger_Functions::Outcome::None;
}

void Korvath_MyGameManager::decideMission(Trigger_Functions::Outcome outcome) {
    if (Trigger_Functions* triggers = heroTriggers()) triggers->outcome = outcome;
    // Either result ends the leg's clock.
    TimeController::stop();
}

void Korvath_MyGameManager::Mission_Success() {
    using Outcome = Trigger_Functions::Outcome;
    // Lets Running, None and Winning through: a win may come directly or 3 seconds after
    // EnemyFinished, but only the first one counts.
    if (const Outcome now = missionOutcome(); now == Outcome::Won || now == Outcome::Lost) return;
    decideMission(Outcome::Won);
    // A direct win can come while EnemyFinished's delayed call is still waiting; that call is no
    // longer needed.
    cancelInvoke(&Korvath_MyGameManager::Mission_Success);
    // Remembered now because Active_Mission may already be another mission when EndMission runs 6
    // seconds later.
    if (Trigger_Functions* triggers = heroTriggers()) wonMission_ = triggers->Active_Mission;
    Time::setTimeScale(1.f);
    setActive(Complete_Mission_msg, true);
    setActive(Timer_br, false);
    Trigger_Functions* triggers = heroTriggers();
    if (triggers) setActive(triggers->Arrow_follow, false);
    // Shows every start point, so it has to come before the won mission's point is hidden below.
    showMissionStartPoints();
    // The start point of the mission just won stays hidden; its children are shown again.
    if (GameObject* point = triggers ? entry(triggers->Missions_GetPoints, active_Mission) : nullptr) {
        point->setActive(false);
        for (Transform* child : point->transform().children()) child->gameObject().setActive(true);
    }
    // Announces the interstitial that EndMission shows 6 seconds later.
    if (adsOnline()) setActive(WarningMsg, true);
    invoke(&Korvath_MyGameManager::EndMission, 6.f);
}

void Korvath_MyGameManager::EndMission() {
    // The mission that was won: one started in the 6 s since is left alone.
    if (wonMission_) destroy(*wonMission_);
    wonMission_ = nullptr;
    // Tested again, since the connection may have changed since the warning appeared.
    if (adsOnline()) showInterstitial();
    setActive(WarningMsg, false);
}

void Korvath_MyGameManager::EnemyFinished() {
    using Outcome = Trigger_Functions::Outcome;
    if (const Outcome now = missionOutcome(); now != Outcome::Running && now != Outcome::None) return;
    // Winning holds the result for the 3 seconds until Mission_Success. Failed and Mission_Failed
    // act only on Running or None, so a clock running out in between cannot turn the win into a
    // loss; failing still can.
    decideMission(Outcome::Winning);
    Time::setTimeScale(1.f);
    invoke(&Korvath_MyGameManager::Mission_Success, 3.f);
}

void Korvath_MyGameManager::countdownRanOut() {
    Failed();
}

void Korvath_MyGameManager::Failed() {
    using Outcome = Trigger_Functions::Outcome;
    // A mission that is won, lost or about to be won ignores the end of the countdown.
    if (const Outcome now = missionOutcome(); now != Outcome::Running && now != Outcome::None) return;
    decideMission(Outcome::Lost);
    setActive(Failed_Mission_msg, true);
    setActive(Timer_br, false);
    if (Timer_br)
        if (auto* countdown = Timer_br->getComponent<TimeController>()) setActive(countdown->timer, false);
    if (Trigger_Functions* triggers = heroTriggers()) setActive(triggers->Arrow_follow, false);
    // A lost mission goes at once, while a won one stays for 6 seconds until EndMission. The start
    // points then return, so the player can try again.
    destroyMission();
    showMissionStartPoints();
}

void Korvath_MyGameManager::failing() {
    // A death before a beaten group's success takes the success away.
    cancelInvoke(&Korvath_MyGameManager::Mission_Success);
    // A mission already won stays won, though the fail panels below appear all the same.
    if (missionOutcome() != Trigger_Functions::Outcome::Won) decideMission(Trigger_Functions::Outcome::Lost);
    setActive(Failed_Mission_msg, true);
    setActive(Ad_loading, true);
    setActive(failpanel, true);
    destroyMission();
    logLevelFailed("Fail_openworld_", 0, 0);
}

void Korvath_MyGameManager::Mission_Failed() {
    using Outcome = Trigger_Functions::Outcome;
    // The outcome is set to Lost right below, so repeated calls during the 2 second wait do not
    // start a second sequence.
    if (const Outcome now = missionOutcome(); now != Outcome::Running && now != Outcome::None) return;
    decideMission(Outcome::Lost);
    // The hero cannot fire while the message waits for the fail panel; Resume and Startmission
    // switch the launchers on again.
    setLaunchersEnabled(false);
    setActive(Failed_Mission_msg, true);
    failAfterRealSeconds(2.f);
}

void Korvath_MyGameManager::failAfterRealSeconds(float seconds) {
    startSequence(failLater(seconds));
}

Sequence Korvath_MyGameManager::failLater(float seconds) {
    // Real time, so the panel comes even if the time scale drops to 0 in the meantime.
    co_await waitRealtime(seconds);
    FailNow();
}

// Shows the same panels as failing but leaves the outcome alone, because Mission_Failed has
// already set it.
void Korvath_MyGameManager::FailNow() {
    hideBanner();
    setActive(Ad_loading, true);
    setActive(failpanel, true);
    destroyMission();
    logLevelFailed("Fail_openworld_", 0, 0);
}

// ---------------------------------------------------------------------------------------
// Buttons

void Korvath_MyGameManager::playButtonSound() {
    if (auto* source = getComponent<AudioSource>(); source && buttonSound) source->playOneShot(buttonSound);
}

void Korvath_MyGameManager::setLaunchersEnabled(bool on) {
    // A disabled launcher does not fire: behind a panel no held button shoots.
    for (const auto& gun : AimGuns)
        if (gun)
            for (weaponkit::Launcher* launcher : gun->getComponentsInChildren<weaponkit::Launcher>(true))
                launcher->setEnabled(on);
}

void Korvath_MyGameManager::Paused() {
    playButtonSound();
    hideBanner();
    setActive(Ad_loading, true);
    setActive(pausedpanel, true);
    setLaunchersEnabled(false);
    // logLevelFailed serves here as a plain event log with its own mode text, as it does in
    // Resume, Restart and Home; no level is lost.
    logLevelFailed("Pause_openworld_", SavedKeys::Category_.get(), SavedKeys::OpenCount.get());
}

void Korvath_MyGameManager::Resume() {
    playButtonSound();
    setLaunchersEnabled(true);
    hideRectBanner();
    logLevelFailed("Resume_openworld_", 0, 0);
    setActive(pausedpanel, false);
    Time::setTimeScale(1.f);
}

void Korvath_MyGameManager::Restart() {
    playButtonSound();
    // The button may be pressed on a panel that stopped time, and the scale would carry over into
    // the reloaded scene.
    Time::setTimeScale(1.f);
    hideRectBanner();
    hideBanner();
    logLevelFailed("Restart_openworld_", 0, 0);
    changeScene(SceneNames::OpenWorld);
}

void Korvath_MyGameManager::Home() {
    playButtonSound();
    // A static flag, so it outlives this scene and the main menu can read it after the change.
    Korvath_MainMenu::gameplayback = true;
    Time::setTimeScale(1.f);
    hideRectBanner();
    logLevelFailed("home_openworld_", 0, 0);
    changeScene(SceneNames::MainMenu);
}

void Korvath_MyGameManager::changeScene(std::string_view scene) {
    Brusk_Loading::open(loadingScreen.get(), std::string(scene));
}

void Korvath_MyGameManager::Next() {
    playButtonSound();
    Korvath_MainMenu::gameplayback = true;
    Time::setTimeScale(1.f);
    changeScene(SceneNames::MainMenu);
}

void Korvath_MyGameManager::Next1() {
    playButtonSound();
    Korvath_MainMenu::gameplayback = true;
    // Level 39 moves on to 40; at 40 the number stays, and the open world loads with the last
    // level again.
    if (SavedKeys::selectedlevel.get() < kLastLevel)
        SavedKeys::selectedlevel.set(SavedKeys::selectedlevel.get() + 1);
    Time::setTimeScale(1.f);
    changeScene(SceneNames::OpenWorld);
}

void Korvath_MyGameManager::Startmission() {
    playButtonSound();
    soundchk = false;
    Time::setTimeScale(1.f);
    // A static flag of TimeController, so no reference to the timer is needed here.
    TimeController::starttimer = true;
    setLaunchersEnabled(true);
    setActive(missionpanel, false);
}

void Korvath_MyGameManager::Timeup() {
    // Stops game time behind the panel. The panel's buttons have to set the scale back to 1, as
    // Restart, Home and the Next methods do.
    Time::setTimeScale(0.f);
    setActive(timeuppanel, true);
}

void Korvath_MyGameManager::Success() {
    const int unlocked = SavedKeys::unlockedlevels.get();
    // Only winning the newest level unlocks another: with 5 unlocked, winning 5 gives 6, while
    // replaying 3 changes nothing. The cash below is paid for replays too.
    if (unlocked < kLastLevel && SavedKeys::selectedlevel.get() == unlocked)
        SavedKeys::unlockedlevels.set(unlocked + 1);
    SavedKeys::Cash.add(kSuccessCash);
    setActive(successpanel, true);
    hideBanner();
}

void Korvath_MyGameManager::Mission() {
    Time::setTimeScale(1.f);
}

void Korvath_MyGameManager::times() {
    Time::setTimeScale(1.f);
}

void Korvath_MyGameManager::reset_time() {
    // Starts the wait for the next reward offer afresh; the gift box's countdown is not touched.
    startTime = kAdCountdown;
    show_ad = false;
    Time::setTimeScale(1.f);
}

void Korvath_MyGameManager::bombpanoff() {
    // In the open world the game stands still behind the panel: a wait in game time would
    // never end.
    startSequence(closeBombPanelLater());
}

Sequence Korvath_MyGameManager::closeBombPanelLater() {
    co_await waitRealtime(1.f);
    offbomb();
}

void Korvath_MyGameManager::offbomb() {
    // Read before the panel is hidden, as activeSelf would be false afterwards. Without it, a call
    // that closed no panel could restart a game that Timeup had stopped.
    const bool wasShown = bombOff_ && bombOff_->activeSelf();
    setActive(bombOff_, false);
    // The defused bomb stopped the open world; closing its panel lets it go on.
    if (wasShown && Time::timeScale() == 0.f) Time::setTimeScale(1.f);
}

void Korvath_MyGameManager::coinscount(int coinsreceived) {
    coinsearned += coinsreceived;
    // Levels count from 1 and the targets from 0: level 1 uses targetcoins[0], and level 0 ends in
    // the warning below.
    const int level = selectedlevel - 1;
    if (level < 0 || level >= static_cast<int>(targetcoins.size())) {
        if (badIndexLogged_.insert("targetcoins").second)
            Log::warning(
                str("No coin target for level ", selectedlevel, ": coins are counted but pay nothing"));
        return;
    }
    // Paid once, when the target is first reached: later coins only count.
    if (coinsearned < targetcoins[level] || coinTargetPaid_) return;
    coinTargetPaid_ = true;
    // Pays the coins collected, not the target: with a target of 50, pickups of 30 and 25 pay 55.
    SavedKeys::Cash.add(coinsearned);
    setActive(gameplaycontrols, false);
}

// ---------------------------------------------------------------------------------------
// Police

void Korvath_MyGameManager::ChasePoliceProgress() {
    if (!Hero_Player) return;
    auto* input = Hero_Player->getComponent<ThirdPersonUserControl>();
    // A chase starts only while the hero's `groundnow` is set; otherwise the call has no effect
    // and has to be made again.
    if (!input || !input->groundnow) return;
    setActive(poilice_offbtn, true);
    chaseActive = true;
    if (auto* police = Hero_Player->getComponent<police_Activated>()) police->setEnabled(true);
}

void Korvath_MyGameManager::Chase_Off() {
    chaseActive = false;
    if (auto* police = Hero_Player ? Hero_Player->getComponent<police_Activated>() : nullptr) {
        police->setEnabled(false);
        for (auto& car : police->SpawnCar)
            if (car) destroy(*car);
        // Without this the list would still hold entries for the destroyed cars when the next
        // chase begins.
        police->SpawnCar.clear();
    }
    if (poilceBar) poilceBar->setFillAmount(0.f);
    setActive(poilice_offbtn, false);
}

// ---------------------------------------------------------------------------------------
// The ad manager and analytics

bool Korvath_MyGameManager::adsOnline() const {
    // Asked afresh at each call, because the connection can come and go during play.
    return md && Application::internetReachable();
}

void Korvath_MyGameManager::showBanner() {
    if (md) md->ShowBanner(ads::AdViewPosition::TopLeft);
}

// Needs no connection test, unlike the places that show ads: a banner already on screen must go
// away offline too.
void Korvath_MyGameManager::hideBanner() {
    if (md) md->HideBanner();
}

void Korvath_MyGameManager::hideRectBanner() {
    if (md) md->HideRectBanner();
}

void Korvath_MyGameManager::showInterstitial() {
    if (md) md->showInterstitial();
}

// Without a FirebaseHandler the event is dropped, here and in the two methods below, so scenes run
// without analytics.
void Korvath_MyGameManager::logGPStarted(const std::string& mode, int levNo) {
    if (FirebaseHandler::instance) FirebaseHandler::instance->logGPStarted(mode, levNo);
}

void Korvath_MyGameManager::logLevelCompleted(const std::string& mode, int category, int levelNo) {
    if (FirebaseHandler::instance) FirebaseHandler::instance->logLevelCompleted(mode, category, levelNo);
}

void Korvath_MyGameManager::logLevelFailed(const std::string& mode, int category, int levelNo) {
    if (FirebaseHandler::instance) FirebaseHandler::instance->logLevelFailed(mode, category, levelNo);
}
