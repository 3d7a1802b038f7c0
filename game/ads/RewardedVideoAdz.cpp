/*
 * Carries a rewarded offer from the button press through the loading panel and the video to the
 * reward. offer() and offerFlags() record the press and open a panel; one of the request methods
 * then packs the reward into a callback for requestVideo(). Typed offers end in GiveReward(), the
 * others in Coins(), an Apply method or getomde(). Between press and request the choice is held in
 * offered_, offerOpen_ and offeredTab_, and from there it is copied into the callback.
 */
#include "game/ads/RewardedVideoAdz.h"

#include <memory>
#include "engine/core/EngineStartReset.h"

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/ads/Ads_Manager.h"
#include "game/core/Reward_Ad_Loading.h"
#include "game/core/SavedKeys.h"
#include "game/frontend/Korvath_GunSelection.h"
#include "game/frontend/carselection.h"
#include "game/player/ThirdPersonUserControl.h"
#include "game/weapons/EGA_LaserNew.h"
#include "game/weapons/WeaponController.h"
#include "game/world/GameManager.h"
#include "game/world/GameUI.h"
#include "game/world/Korvath_MyGameManager_Mission.h"
#include "game/world/LiveGameManager.h"
#include "kits/vehicles/VehicleComponents.h"

using namespace bm;

RewardedVideoAdz* RewardedVideoAdz::Ins = nullptr;

namespace {
const bool staticsReset = bm::resetAtEngineStart([] { RewardedVideoAdz::Ins = nullptr; });
}  // namespace

namespace {

// Accepts an empty reference, so callers need not test for objects a scene leaves unwired.
void setActive(const Ref<GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

// Does nothing when the gauge is unset or its object has no Image.
void fillGauge(const Ref<GameObject>& gauge) {
    if (Image* image = gauge ? gauge->getComponent<Image>() : nullptr) image->setFillAmount(1.f);
}

void hideAll(const std::vector<Ref<GameObject>>& buttons) {
    for (const auto& b : buttons) setActive(b, false);
}

// The cash the daily double adds for the saved "Day" (twice the step just claimed).
int dailyDouble(int day) {
    static constexpr int kByDay[] = {0, 1000, 2000, 4000, 6000, 8000, 10000};
    // The range test guards the table index: day 1 gives 1000 and day 6 gives 10000, while 0 or 7
    // gives nothing.
    return day >= 1 && day <= 6 ? kByDay[day] : 0;
}

}  // namespace

void RewardedVideoAdz::awake() {
    Ins = this;
    mediation = findObjectOfType<Ads_Manager>();
    // These checks only ever show the cover; hiding it is left to getomde().
    if (SavedKeys::modeunlock.get() == 0) setActive(ModeUnlock, true);
}

void RewardedVideoAdz::start() {
    // Scenes wire the lock cover after the component awoke with its object.
    if (SavedKeys::modeunlock.get() == 0) setActive(ModeUnlock, true);
}

void RewardedVideoAdz::update() {
    // The ad manager does not stop the game for a video: in play nobody should be run over
    // while watching one.
    if (!videoPause) return;
    // Without an ad manager this is false, so a pause object left active is switched off again.
    const bool showing = mediation && mediation->rewardedShowing;
    // Switches only on a change, so the object is not set again every frame.
    if (videoPause->activeSelf() != showing) videoPause->setActive(showing);
}

void RewardedVideoAdz::onDestroy() {
    // Another scene's component may already have published itself; its pointer must stay.
    if (Ins == this) Ins = nullptr;
}

// ---------------------------------------------------------------------------------------
// Offers

void RewardedVideoAdz::offer(const std::string& type, const Ref<GameObject>& panel) {
    rewardType = type;
    // Kept apart from rewardType because that field is public and can be overwritten while the
    // panel fills. offerOpen_ marks this copy as the one Unlock_functionality() has to use.
    offered_ = type;
    offerOpen_ = true;
    if (!adsHere()) {
        // The panel would close at once and ask for nothing.
        noVideo("no ad manager for \"" + type + "\"");
        return;
    }
    if (!panel) {
        noVideo("the offer \"" + type + "\" has no reward panel in this scene");
        return;
    }
    // A typed offer ends in the unlock reward, whatever the panel last offered.
    if (auto* loading = panel->getComponent<Reward_Ad_Loading>()) loading->economy = true;
    // Shown again, a panel that was still filling starts over with this offer.
    panel->setActive(false);
    panel->setActive(true);
}

void RewardedVideoAdz::Buttons_Economy(const std::string& RewardType) {
    offer(RewardType, LoadingPanel);
}

void RewardedVideoAdz::Buttons_Economy_Cars(const std::string& RewardType) {
    offer(RewardType, carlaodreward);
}

void RewardedVideoAdz::Buttons_EconomyDaily(const std::string& RewardType) {
    offer(RewardType, loading_Daily);
}

void RewardedVideoAdz::Reward_withcounting(const std::string& RewardType) {
    offer(RewardType, Rewardcount);
}

void RewardedVideoAdz::Reward_GP(const std::string& RewardType) {
    // Sets only the pending type and opens no panel; it takes effect when Unlock_functionality()
    // runs with no typed offer open.
    rewardType = RewardType;
}

// Unlike offer(), this tests the network before opening the panel. The flags tell the panel which
// kind of reward was asked for, and `value` is the item's index.
void RewardedVideoAdz::offerFlags(bool coins, bool skins, bool mode, int value) {
    if (!Application::internetReachable()) {
        noVideo("no network");
        return;
    }
    if (!adsHere()) {
        noVideo("no ad manager");
        return;
    }
    Reward_Ad_Loading* panel = LoadingPanel ? LoadingPanel->getComponent<Reward_Ad_Loading>() : nullptr;
    if (!panel) {
        noVideo("no reward panel in this scene");
        return;
    }
    // Clears the typed mode that offer() may have left on the same panel.
    panel->economy = false;
    panel->coins = coins;
    panel->skins = skins;
    panel->Mode = mode;
    panel->rewarded_value = value;
    // Freezes the open tab for SkinReward(), so changing tabs while the panel fills does not
    // change the item.
    offeredTab_ = typeselected;
    // Closes any typed offer still pending, so its type cannot be picked up by a later untyped
    // request.
    offerOpen_ = false;
    // Off and on again, so a panel that is already showing restarts with the new flags.
    LoadingPanel->setActive(false);
    LoadingPanel->setActive(true);
}

void RewardedVideoAdz::Reward_loading(int value) {
    offerFlags(false, true, false, value);
}

void RewardedVideoAdz::Reward_loading_GP(int value) {
    offerFlags(false, true, false, value);
}

void RewardedVideoAdz::Reward_loading_simple() {
    offerFlags(true, false, false, 0);
}

void RewardedVideoAdz::UnlockMode() {
    offerFlags(false, false, true, 0);
}

// ---------------------------------------------------------------------------------------
// Video requests

void RewardedVideoAdz::noVideo(const std::string& why) {
    Log::info("Rewarded offer: " + why + "; no reward");
    setActive(noRewardPanel, true);
}

bool RewardedVideoAdz::adsHere() {
    // Looks again while the reference is empty, so an ad manager that appeared after awake() is
    // still found.
    if (!mediation) mediation = findObjectOfType<Ads_Manager>();
    return static_cast<bool>(mediation.get());
}

// Each refusal ends in noVideo() and drops the reward, so the player has to take the offer again.
// `what` serves only the log text.
void RewardedVideoAdz::requestVideo(const std::string& what, std::function<void()> reward) {
    if (!adsHere()) {
        noVideo("no ad manager for " + what);
        return;
    }
    if (!Application::internetReachable()) {
        noVideo("no network for " + what);
        return;
    }
    // The ad manager keeps the last reward and the SDK may report a reward twice: this one
    // pays once.
    auto paid = std::make_shared<bool>(false);
    // The ad manager outlives scenes, so the callback can run when this component is gone; it then
    // finds `self` empty and gives nothing. The rewards passed in rely on that test and use their
    // own `self` unchecked.
    Ref<RewardedVideoAdz> self = this;
    const bool shown = mediation->ShowRewardedVideo([self, paid, reward = std::move(reward)] {
        // The flag is shared, not held by value, so every copy of the callback sees the same one.
        // It is set before the reward runs, so a repeated call during or after the reward does
        // nothing.
        if (*paid || !self) return;
        *paid = true;
        reward();
    });
    if (!shown) noVideo("no video ready for " + what);
}

void RewardedVideoAdz::Unlock_functionality() {
    // The type taken at the press; a panel shown without one (set up by the scene) uses the
    // pending type.
    const std::string type = offerOpen_ ? offered_ : rewardType;
    // One press serves one request; the next request without a new offer falls back to rewardType.
    offerOpen_ = false;
    Ref<RewardedVideoAdz> self = this;
    requestVideo("\"" + type + "\"", [self, type] { self->GiveReward(type); });
}

void RewardedVideoAdz::CoinsReward() {
    Log::info("CoinsReward");
    Ref<RewardedVideoAdz> self = this;
    requestVideo("cash", [self] { self->Coins(); });
}

void RewardedVideoAdz::SkinReward(int value) {
    const int tab = offeredTab_;
    // A tab outside 0 to 2 asks for no video, so nobody watches one for nothing.
    if (tab < 0 || tab > 2) {
        Log::info("skin");
        return;
    }
    Ref<RewardedVideoAdz> self = this;
    // The tab and index are copied in, so opening another offer during the video does not redirect
    // this reward.
    requestVideo("an outfit item", [self, tab, value] {
        if (tab == 0)
            self->ApplySkin(value);
        else if (tab == 1)
            self->ApplyHead(value);
        else
            self->ApplyBraclet(value);
    });
}

void RewardedVideoAdz::Modeunlock() {
    Ref<RewardedVideoAdz> self = this;
    requestVideo("the game mode", [self] { self->getomde(); });
}

// ---------------------------------------------------------------------------------------
// Rewards

void RewardedVideoAdz::Coins() {
    SavedKeys::Cash.add(kCoinsReward);
    setActive(congrats_panel, true);
}

void RewardedVideoAdz::ApplySkin(int index) {
    i = index;
    // The zero cost is saved before the outfit screen is looked for, so the item is kept even
    // where that screen is absent. The calls after it only refresh the display.
    SavedKeys::costgun.set(i, 0);
    if (heroselection) {
        heroselection->gunselected(i);
        heroselection->unlock_status_skin();
    } else {
        skipped("skin", "outfit screen");
    }
    Log::error("Nowunlock");
}

void RewardedVideoAdz::ApplyHead(int index) {
    j = index;
    // Saved first, as for skins; without the outfit screen only the refresh is skipped.
    SavedKeys::costHead.set(j, 0);
    if (!heroselection) return skipped("head", "outfit screen");
    heroselection->headselected(j);
    setActive(heroselection->Rewardedbtn, false);
    heroselection->unlock_status_head();
}

void RewardedVideoAdz::ApplyBraclet(int index) {
    k = index;
    SavedKeys::costBand.set(k, 0);
    if (!heroselection) return skipped("bracelet", "outfit screen");
    heroselection->bandselected(k);
    setActive(heroselection->Rewardedbtn, false);
    heroselection->unlock_status_braclet();
}

void RewardedVideoAdz::getomde() {
    // awake() and start() test this saved value, so the cover stays off in later scenes too.
    SavedKeys::modeunlock.set(1);
    setActive(ModeUnlock, false);
}

void RewardedVideoAdz::skipped(const std::string& type, const std::string& missing) {
    Log::warning("Reward \"" + type + "\": no " + missing + " in this scene; skipped");
}

// Logs the skip itself and returns null, so callers only test the pointer.
GameUI* RewardedVideoAdz::hud(const std::string& type) {
    if (!GameUI::ins) skipped(type, "gameplay HUD");
    return GameUI::ins;
}

// Picks the reward by comparing the type with each known name. Every branch fetches its own
// targets, and a missing one is logged and skipped without stopping the parts that do not need it.
void RewardedVideoAdz::GiveReward(const std::string& type) {
    Log::info("Idr Aya?");
    Log::info("Rewardtype" + type);
    if (type.empty()) return;
    // The game manager of this scene; the rewards that need it are skipped without one.
    auto manager = [&]() -> GameManager* {
        // Looked up only in the branches that call it, so other rewards log no missing manager.
        GameManager* gm = liveGameManager();
        if (!gm) skipped(type, "game manager");
        return gm;
    };
    auto weapons = [&]() -> WeaponController* {
        // The controller found is kept in weaponcontrol for later rewards.
        if (!weaponcontrol) weaponcontrol = WeaponController::ins;
        if (!weaponcontrol) skipped(type, "weapon controller");
        return weaponcontrol.get();
    };
    if (type == "Double_Reward") {
        // Gives null both when there is no manager and when the scene runs another kind, so both
        // cases are skipped.
        auto* missions = dynamic_cast<Korvath_MyGameManager_Mission*>(liveGameManager());
        if (missions)
            missions->Doublee();
        else
            skipped(type, "mission manager");
    } else if (type == "HeavyPunch") {
        if (WeaponController* w = weapons()) {
            // Set, not added: with 3 uses left the player has 10 afterwards, not 13.
            w->heavypunch_use = 10;
            setActive(w->heavypunch_adbtn, false);
        }
    } else if (type == "Police_Off") {
        if (GameManager* gm = manager()) {
            gm->Chase_Off();
            if (Animator* a = gm->Hero_Player ? gm->Hero_Player->getComponentInChildren<Animator>() : nullptr)
                a->setBool("Mobile_on", false);
        }
        // Independent of the manager above: the phone is put away on the HUD even when the chase
        // could not be called off.
        if (GameUI* ui = hud(type)) ui->Mobile_Off();
    } else if (type == "Headss") {
        if (GameManager* gm = manager()) gm->Apply_Heads();
    } else if (type == "Bracletss") {
        if (GameManager* gm = manager()) gm->Apply_Braclets();
    } else if (type == "skinss") {
        if (GameManager* gm = manager()) gm->Apply_Skins();
    } else if (type == "Vehicles") {
        if (GameManager* gm = manager()) gm->Vehicle_Reward();
    } else if (type == "Gifts") {
        if (GameManager* gm = manager()) gm->GiftReward();
    } else if (type == "Mobile_Reward") {
        if (GameUI* ui = hud(type)) ui->Dial_Now();
    } else if (type == "Run") {
        GameManager* gm = manager();
        auto* input =
            gm && gm->Hero_Player ? gm->Hero_Player->getComponent<ThirdPersonUserControl>() : nullptr;
        if (input) {
            if (input->Runfill) input->Runfill->setFillAmount(1.f);
            setActive(input->Run_adbtn, false);
        } else if (gm) {
            skipped(type, "hero input");
        }
    } else if (type == "CarSpawwn") {
        if (WeaponController* w = weapons()) {
            w->carUsed = 2;
            setActive(w->carsspawn_adbtn, false);
        }
        if (GameUI* ui = hud(type)) {
            const int car = SavedKeys::Carz.get();
            // The saved index may not fit this scene's list: with 5 entries, 0 to 4 are looked up,
            // while -1 or 5 gives no entry and is skipped.
            GameObject* entry =
                car >= 0 && car < static_cast<int>(ui->Cars.size()) ? ui->Cars[car].get() : nullptr;
            if (auto* vehicle = entry ? entry->getComponent<vehicles::VehicleComponents>() : nullptr)
                vehicle->Mobileobject = true;
            else
                skipped(type, "phone entry for vehicle " + std::to_string(car));
        }
    } else if (type == "Bullets" || type == "Missile" || type == "CarMissile") {
        if (WeaponController* w = weapons()) {
            // The three types share one path and differ only in gauge and buttons: "Missile" fills
            // MissileFill and hides the buttons in missileadbtn.
            const bool bullets = type == "Bullets", missile = type == "Missile";
            fillGauge(bullets ? w->BulletFill : missile ? w->MissileFill : w->CarMissilefill);
            hideAll(bullets ? w->bulletadbtn : missile ? w->missileadbtn : w->carmissileadbtn);
        }
    } else if (type == "Laserr") {
        if (!lasers) lasers = findObjectOfType<EGA_LaserNew>(true);
        if (lasers) {
            if (lasers->laserfill) lasers->laserfill->setFillAmount(1.f);
            setActive(lasers->laser_adbtn, false);
        } else {
            skipped(type, "laser");
        }
    } else if (type == "DailyDouble") {
        // With Day at 3 this adds 4000; a Day outside 1 to 6 adds 0.
        SavedKeys::Cash.add(dailyDouble(SavedKeys::Day.get()));
    } else if (type == "CarsUnlock") {
        if (vehicleScreen)
            vehicleScreen->buyCarReward();
        else
            skipped(type, "vehicle screen");
    } else {
        // Names must match exactly, so "missile" in lower case ends here.
        Log::info("Reward \"" + type + "\" is not one the game knows; nothing is given");
    }
}
