// The in-game phone of the HUD: its screens, the call after a rewarded video, and what the
// call brings.
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/RewardedVideoAdz.h"
#include "game/core/SavedKeys.h"
#include "game/weapons/WeaponController.h"
#include "game/world/GameUI.h"
#include "kits/tween/Tweens.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/HelicopterController.h"
#include "kits/vehicles/VehicleComponents.h"
#include "kits/vehicles/VehicleEntry.h"

using namespace bm;

namespace {

// Used twice: as the length of the slide and as the delay before Off_NowMobile hides the handset.
// The two must stay equal, or the handset vanishes in mid-slide or stays active after it has gone.
constexpr float kCloseSeconds = 0.2f;
// The wait between Dial_Now and StandardPos. It is longer than the closing slide, so the handset
// has left the screen before the call arrives.
constexpr float kDialSeconds = 1.f;
constexpr float kPhoneSlideDepth = 720.f;

void show(const Ref<GameObject>& o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

// Shows entry `index` of the list and hides the others; an index outside it hides them all.
bool showOnly(const std::vector<Ref<GameObject>>& list, int index) {
    for (size_t i = 0; i < list.size(); ++i) show(list[i], static_cast<int>(i) == index);
    // The result speaks of the range only: an empty reference inside the list still counts as
    // found.
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

void showScreen(const std::vector<Ref<GameObject>>& screens, size_t index, bool on) {
    if (index < screens.size()) show(screens[index], on);
}

}  // namespace

void GameUI::setHeroBool(const char* name, bool value) {
    if (!PlayerHero) return;
    if (auto* animator = PlayerHero->getComponent<Animator>()) animator->setBool(name, value);
}

// Without an animator the state name only picks the slide's direction: "panelmobile" slides in,
// any other name slides out.
void GameUI::playPhone(const char* state) {
    if (!MobileInerpanel) return;
    if (auto* animator = MobileInerpanel->getComponent<Animator>())
        animator->play(state);
    else
        slidePhone(std::string(state) == "panelmobile");
}

void GameUI::slidePhone(bool in) {
    RectTransform* rect = MobilePhone ? MobilePhone->getComponent<RectTransform>() : nullptr;
    if (!rect) return;
    // A close pressed during the opening, or the reverse, would otherwise leave two tweens pulling
    // the same position.
    tween::killTweensOf(*rect);
    // Taken once and kept: a later slide can start while the handset is below the screen or on its
    // way, and reading the position then would make that its resting place.
    if (!phoneRest_) phoneRest_ = rect->anchoredPosition;
    // Below the screen: a reference canvas is 720 units high, the handset at most that.
    const Vec2 below = *phoneRest_ - Vec2(0.f, kPhoneSlideDepth);
    // Opening starts from below wherever an interrupted slide left the handset; closing starts
    // from where it is now.
    if (in) rect->anchoredPosition = below;
    tween::anchorTo(*rect, in ? *phoneRest_ : below, kCloseSeconds)
        .setEase(in ? tween::Ease::OutQuad : tween::Ease::InQuad)
        .setUnscaledTime();
}

void GameUI::OpenMobileScreen() {
    setHeroBool("Mobile_on", true);
    showOnly(Screens, 0);
    show(MobileScreen, true);
    show(MobilePhone, true);
    playPhone("panelmobile");
}

void GameUI::Selectitem(int value) {
    showScreen(Screens, 0, false);
    showScreen(Screens, 1, true);
    if (!showOnly(allitems, value)) logOnce("no item list for category " + std::to_string(value));
    // The choice travels through the saved keys: StandardPos reads the category and the item back
    // when the call is made.
    SavedKeys::category.set(value);
}

// The number picks the detail view here, and in StandardPos it is the index into the chosen
// category's templates.
void GameUI::showItem(int itemvalue) {
    showScreen(Screens, 0, false);
    showScreen(Screens, 1, false);
    showScreen(Screens, 2, true);
    if (!showOnly(itemcode, itemvalue)) logOnce("no detail view for item " + std::to_string(itemvalue));
    SavedKeys::itemtype.set(itemvalue);
}

// This and the four handlers below do the same: the item number carries no category, which
// Selectitem has already saved.
void GameUI::Car_itemtype(int itemvalue) {
    showItem(itemvalue);
}
void GameUI::Bike_itemtype(int itemvalue) {
    showItem(itemvalue);
}
void GameUI::Tank_itemtype(int itemvalue) {
    showItem(itemvalue);
}
void GameUI::Heli_itemtype(int itemvalue) {
    showItem(itemvalue);
}
void GameUI::Weapon_itemtype(int itemvalue) {
    showItem(itemvalue);
}

void GameUI::SecondScreenback() {
    showScreen(Screens, 1, false);
    showScreen(Screens, 0, true);
}

// The item lists keep the state Selectitem gave them, so the same category's items appear again.
void GameUI::ThirdScreenback() {
    showScreen(Screens, 2, false);
    showScreen(Screens, 1, true);
}

void GameUI::Mobile_Off() {
    playPhone("pnaelmobileoff");
    setHeroBool("Mobile_on", false);
    invoke(&GameUI::Off_NowMobile, kCloseSeconds);
}

void GameUI::Off_NowMobile() {
    // Drops a hide still waiting from a second press of the close button.
    cancelInvoke(&GameUI::Off_NowMobile);
    show(MobileScreen, false);
    show(MobilePhone, false);
}

void GameUI::CallNow() {
    // The reward is decided at the press: whatever is offered while the video plays, this dials.
    if (!RewardedVideoAdz::Ins) {
        logOnce("no rewarded offers in this scene: the phone's call is skipped");
        return;
    }
    RewardedVideoAdz::Ins->Buttons_Economy("Mobile_Reward");
}

void GameUI::Dial_Now() {
    setHeroBool("Call_Now", true);
    playPhone("pnaelmobileoff");
    invoke(&GameUI::StandardPos, kDialSeconds);
}

bool GameUI::heroSitsIn(const GameObject& vehicle) const {
    const auto* controls = vehicles::ControlManager::instance();
    const vehicles::VehicleEntry* entry = controls ? controls->entry() : nullptr;
    // Every state but OnFoot counts as sitting in it, so getting in and getting out protect the
    // vehicle too.
    if (!entry || entry->state() == vehicles::VehicleEntry::State::OnFoot) return false;
    const vehicles::VehicleComponents* taken = entry->vehicle();
    // Compares the objects themselves, so another copy of the same template is not taken for the
    // hero's vehicle.
    return taken && &taken->gameObject() == &vehicle;
}

GameObject* GameUI::callVehicle(int category, int item) {
    const std::vector<Ref<GameObject>>* lists[] = {&Cars, &Bikes, &tanks, &Heli};
    // The lists stand in the order of Category, and `category` must be 0 to 3. StandardPos checks
    // that before it calls; Weapon (4) would read past the array.
    const auto& list = *lists[category];
    if (item < 0 || static_cast<size_t>(item) >= list.size() || !list[static_cast<size_t>(item)]) {
        logOnce("no vehicle " + std::to_string(item) + " in phone category " + std::to_string(category));
        return nullptr;
    }
    if (!ObjectPos) {
        logOnce("no call position: the phone's vehicle is skipped");
        return nullptr;
    }
    // A helicopter lands twice as far ahead and higher than a car, clear of the hero.
    const bool helicopter = category == Helicopter;
    // The offsets run along ObjectPos's own axes, so the arrival point turns with it: a car comes
    // 10 units ahead and 3 up, a helicopter 20 ahead and 5 up.
    const Vec3 at = ObjectPos->position() + ObjectPos->forward() * (helicopter ? 20.f : 10.f) +
                    ObjectPos->up() * (helicopter ? 5.f : 3.f);
    GameObject& copy = instantiate(*list[static_cast<size_t>(item)], at, ObjectPos->rotation());
    if (helicopter)
        if (auto* flight = copy.getComponent<vehicles::HelicopterController>()) flight->setEnabled(false);
    if (auto* vehicle = copy.getComponent<vehicles::VehicleComponents>()) vehicle->Mobileobject = true;
    return &copy;
}

void GameUI::StandardPos() {
    // The call replaces the last one, but never the vehicle the hero is in (or getting into or
    // out of): that one stays in the world.
    if (GameObject* previous = DialerObject.get(); previous && !heroSitsIn(*previous)) destroy(*previous);
    // Cleared before the new call, so a vehicle spared above is no longer tracked and later calls
    // cannot remove it. It also stays null when a weapon is called or the call fails.
    DialerObject = nullptr;
    const int category = SavedKeys::category.get();
    const int item = SavedKeys::itemtype.get();
    if (category >= Car && category <= Helicopter) {
        DialerObject = callVehicle(category, item);
    } else if (category == Weapon) {
        WeaponController* weapon = WeaponController::ins.get();
        if (!weapon)
            logOnce("no weapon controller: the phone's weapon is skipped");
        else if (item == 0)
            weapon->Weapon_Gun();
        else if (item == 1)
            weapon->Weapon_Rocket();
        else
            logOnce("no weapon " + std::to_string(item) + " on the phone");
    } else {
        logOnce("no phone category " + std::to_string(category));
    }
    // Reached on every branch, so a call that brought nothing still closes the phone and ends the
    // hero's calling pose.
    closePhoneNow();
}

// Hides at once without a slide, because Dial_Now has already played the closing.
void GameUI::closePhoneNow() {
    setHeroBool("Call_Now", false);
    setHeroBool("Mobile_on", false);
    show(MobileScreen, false);
    show(MobilePhone, false);
}
