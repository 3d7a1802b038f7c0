/*
 * Runs the vehicle screen: browsing, buying, unlocking by video, painting, doors, lights and free
 * look. `i` carries the price side and `currentVehicleNumber` the model; opening the screen sets
 * both to one vehicle and browse steps them together. gunselected redraws the price side from the
 * saved key and stores an owned vehicle as the player's choice. update paints the materials live,
 * and savePaint writes them to the saved keys before another vehicle is shown or the screen
 * closes. CarsUnlock remembers the offered vehicle in `offered_`, which buyCarReward reads when
 * the reward arrives.
 */
#include "game/frontend/carselection.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/ads/RewardedVideoAdz.h"
#include "game/core/SavedColor.h"
#include "game/core/SavedKeys.h"
#include "game/frontend/ShopPrices.h"
#include "kits/uiextras/CameraBrain.h"
#include "kits/uiextras/FreeLookOrbit.h"

using namespace bm;

carselection* carselection::ins = nullptr;

namespace {

void setActive(const Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

bool shown(const Ref<Image>& image) {
    return image && image->gameObject().activeSelf();
}

// A normalised linear blend of two rotations, as the doors swing.
Quat nlerp(Quat from, Quat to, float t) {
    // A rotation and its negative are the same turn; flipping the sign on a negative dot product
    // makes the blend take the shorter way.
    if (glm::dot(from, to) < 0.f) to = -to;
    return glm::normalize(from + (to - from) * Mathf::clamp01(t));
}

}  // namespace

void carselection::onEnable() {
    // The countdown and the door swing run on scaled time, so a scale left at 0 would hold both
    // still.
    Time::setTimeScale(1.f);
    if (!initialised_) {
        initialised_ = true;
        ins = this;
        // Seeded before the first vehicle is shown: an unseeded price reads 0, which is owned.
        ShopPrices::seed(SavedKeys::firsttimezcar, {{SavedKeys::costcarz, &cost}});
        applySavedPaint();
    }
    // The screen opens on the vehicle the player drives, model and all.
    int shownAt = guard_.fit(SavedKeys::Carz.name, SavedKeys::Carz.get(), vehicleSetting.size());
    // A saved vehicle that still has a price gives way to vehicle 0, so the screen does not open
    // on a locked one.
    if (!ShopPrices::owned(SavedKeys::costcarz, shownAt)) shownAt = 0;
    showModel(shownAt);
    gunselected(shownAt);
}

void carselection::onDisable() {
    // Closing the screen is the last chance to store a colour changed since the last browse.
    savePaint();
    setActive(delayReward_panel, false);
    setActive(unlockOffer, false);
    offered_ = -1;
    // Puts the buttons and the camera back at rest, so the next opening does not start in free
    // look.
    if (freeLook_) Cam_Off();
}

void carselection::onDestroy() {
    if (ins == this) ins = nullptr;
}

void carselection::click() {
    if (auto* source = getComponent<AudioSource>(); source && buttonSound) source->playOneShot(buttonSound);
}

// An index outside the list hides every model and leaves currentVehicle empty.
void carselection::showModel(int index) {
    currentVehicleNumber = index;
    for (int n = 0; n < count(); ++n) setActive(vehicleSetting[n].vehicle, n == index);
    currentVehicle =
        IndexGuard::fits(index, vehicleSetting.size()) ? vehicleSetting[index].vehicle : Ref<GameObject>();
}

// Draws the price side for one vehicle. Coming to an owned vehicle is enough to choose it: its
// index goes into Carz at once. A locked one leaves Carz as it was and starts the countdown to the
// unlock offer.
void carselection::gunselected(int index) {
    index = guard_.fit("vehicle", index, vehicleSetting.size());
    click();
    const int price = SavedKeys::costcarz.get(index);
    // Whatever was counting down was for the vehicle shown before.
    setActive(delayReward_panel, false);
    if (price != 0) {
        if (guncost) guncost->text = ShopPrices::priceText(price);
        setActive(buybutton, true);
        setActive(lockMarker, true);
        setActive(delayReward_panel, true);  // starts again from 4
    } else {
        SavedKeys::Carz.set(index);
        if (guncost) guncost->text.clear();
        setActive(buybutton, false);
        setActive(lockMarker, false);
    }
    i = index;
    if (guntext && IndexGuard::fits(index, gunnames.size())) guntext->text = gunnames[index];
    ShopPrices::showStats(specs, {&Damage, &Range, &Stability}, index);
}

void carselection::browse(int step) {
    if (shown(wheelActiveUI) || shown(bodyActiveUI)) {
        if (wheelActiveUI) wheelActiveUI->gameObject().setActive(false);
        if (bodyActiveUI) bodyActiveUI->gameObject().setActive(false);
    }
    // Must come before showModel: savePaint stores the vehicle in currentVehicleNumber, so after
    // the step it would store the next vehicle's colours, clear the flag and lose the change just
    // made.
    savePaint();
    setActive(unlockOffer, false);
    // The offer belonged to the vehicle being left; -1 means none is open.
    offered_ = -1;
    showModel(ShopPrices::wrap(currentVehicleNumber + step, vehicleSetting.size()));
    i = ShopPrices::wrap(i + step, vehicleSetting.size());
    gunselected(i);
    if (lightcollider) {
        lightcollider->setActive(false);
        lightcollider->setActive(true);
    }
}

void carselection::NextVehicle() {
    browse(1);
}

void carselection::PreviousVehicle() {
    browse(-1);
}

void carselection::buygun() {
    click();
    if (!ShopPrices::buy(SavedKeys::costcarz, i)) {
        setActive(nocash, true);
        return;
    }
    setActive(unlockOffer, false);
    offered_ = -1;
    // The purchase has set the key to 0, so this call takes the owned branch: it hides the lock
    // and the buy button and saves the vehicle as the chosen one.
    gunselected(i);
}

void carselection::CarsUnlock() {
    // The vehicle may have become the player's while the countdown ran; then there is nothing to
    // offer.
    if (ShopPrices::owned(SavedKeys::costcarz, i)) return;
    offered_ = i;
    setActive(unlockOffer, true);
}

void carselection::WatchUnlockVideo() {
    click();
    // The offer keeps its vehicle until the reward unlocks it.
    offered_ = offered_ >= 0 ? offered_ : i;
    setActive(unlockOffer, false);
    if (!RewardedVideoAdz::Ins) {
        Log::warning("carselection: no rewarded offers here; the unlock video cannot play");
        return;
    }
    RewardedVideoAdz::Ins->Buttons_Economy_Cars("CarsUnlock");
}

void carselection::CloseUnlockOffer() {
    click();
    setActive(unlockOffer, false);
    offered_ = -1;
}

// Unlocks the remembered vehicle, or the one on display when `offered_` is -1. With `offered_` at
// 2, key 2 becomes 0 whatever `i` is.
void carselection::buyCarReward() {
    const int vehicle = guard_.fit("vehicle", offered_ >= 0 ? offered_ : i, vehicleSetting.size());
    offered_ = -1;
    SavedKeys::costcarz.set(vehicle, 0);
    // The price list mirrors the keys and is reloaded only by a seeding, so it is brought into
    // line here.
    if (IndexGuard::fits(vehicle, cost.size())) cost[vehicle] = 0;
    // Shown again only when it is the vehicle on display; otherwise it waits owned.
    if (vehicle == i) gunselected(i);
}

void carselection::showOnlyOption(int option) {
    for (int n = 0; n < static_cast<int>(SpecsBtns.size()); ++n) setActive(SpecsBtns[n], n == option);
}

void carselection::pickerShows(const std::shared_ptr<Material>& material) {
    // The field starts from the part's own colour: choosing a part must not repaint it.
    if (colorPicker && material) colorPicker->setColor(material->color(), false);
    // Not every colour is on the field (white, greys): the part keeps its own until the
    // player moves the pick.
    pickAtChoice_ = colorPicker ? colorPicker->pick() : Vec2(0.f);
}

void carselection::ActiveWheelColor(Image& activeImage) {
    if (IndexGuard::fits(currentVehicleNumber, vehicleSetting.size()))
        pickerShows(vehicleSetting[currentVehicleNumber].ringMat);
    activeImage.gameObject().setActive(true);
    wheelActiveUI = &activeImage;
    // The comparison matters when one image marks both parts: it has just been shown and must not
    // be hidden again.
    if (bodyActiveUI && bodyActiveUI.get() != &activeImage) bodyActiveUI->gameObject().setActive(false);
    showOnlyOption(0);
}

void carselection::ActiveBodyColor(Image& activeImage) {
    if (IndexGuard::fits(currentVehicleNumber, vehicleSetting.size()))
        pickerShows(vehicleSetting[currentVehicleNumber].bodyMat);
    activeImage.gameObject().setActive(true);
    bodyActiveUI = &activeImage;
    // update tests the wheel marker first, so a wheel marker left showing would send the body's
    // colour to the rims.
    if (wheelActiveUI && wheelActiveUI.get() != &activeImage) wheelActiveUI->gameObject().setActive(false);
    showOnlyOption(2);
}

void carselection::CarDoors() {
    click();
    // Goes from 0 to 1 and from 1 back to 0; update then swings the doors towards the new state.
    DoorsMode = DoorsMode > 0 ? 0 : DoorsMode + 1;
    showOnlyOption(3);
}

void carselection::CarLights() {
    click();
    LightsMode = LightsMode > 0 ? 0 : LightsMode + 1;
    Log::info("LightMode" + std::to_string(LightsMode));
    showOnlyOption(1);
}

void carselection::update() {
    if (!IndexGuard::fits(currentVehicleNumber, vehicleSetting.size())) return;
    VehicleSetting& v = vehicleSetting[currentVehicleNumber];
    // At 60 frames a second k is about 0.083, so a door covers about a twelfth of its remaining
    // way each frame and slows as it arrives. nlerp caps k at 1, so a long frame lands on the
    // target and not beyond it.
    const float k = Time::deltaTime() * 5.f;
    const Quat open = Quaternion::euler(v.doorAxle), mirrored = Quaternion::euler(-v.doorAxle);
    if (v.leftDoor)
        v.leftDoor->setLocalRotation(
            nlerp(v.leftDoor->localRotation(), DoorsMode ? open : Quaternion::identity, k));
    if (v.rightDoor)
        v.rightDoor->setLocalRotation(
            nlerp(v.rightDoor->localRotation(), DoorsMode ? mirrored : Quaternion::identity, k));

    if (colorPicker && colorPicker->pick() != pickAtChoice_) {
        if (shown(wheelActiveUI) && v.ringMat) {
            // Compared before the colour is set, since afterwards the two would match and the
            // change would never be saved.
            if (v.ringMat->color() != colorPicker->color()) paintDirty_ = true;
            v.ringMat->setColor("_Color", colorPicker->color());
        } else if (shown(bodyActiveUI) && v.bodyMat) {
            if (v.bodyMat->color() != colorPicker->color()) paintDirty_ = true;
            v.bodyMat->setColor("_Color", colorPicker->color());
        }
    }
    // Applied every frame to the vehicle on display, so a newly browsed one takes over the current
    // light switch.
    setActive(v.lights, LightsMode != 0);

    // Degrees per 1/60 s of real time: the same turn at any frame rate.
    if (vehicleRoot)
        transform().rotateAround(vehicleRoot->position(), Vector3::up, x * Time::unscaledDeltaTime() * 60.f);
}

// Children 0 and 1 of the lights object go on for the front view, 2 and 3 for the back, and the
// other pair goes off. Missing children are skipped and those from 4 on are left alone.
void carselection::lightsFor(bool front) {
    if (!IndexGuard::fits(currentVehicleNumber, vehicleSetting.size())) return;
    const Ref<GameObject>& lights = vehicleSetting[currentVehicleNumber].lights;
    if (!lights) return;
    for (size_t n = 0; n < 4; ++n)
        if (Transform* child = lights->transform().getChild(n))
            child->gameObject().setActive((n < 2) == front);
}

void carselection::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("FrontCam")) lightsFor(true);
    if (other.gameObject().compareTag("BackCam")) lightsFor(false);
}

void carselection::savePaint() {
    // Nothing is written without a colour change, so merely browsing past a vehicle stores no
    // paint for it.
    if (!paintDirty_ || !IndexGuard::fits(currentVehicleNumber, vehicleSetting.size())) return;
    paintDirty_ = false;
    const VehicleSetting& v = vehicleSetting[currentVehicleNumber];
    // One flag covers both parts, so both colours are written even if only one was changed.
    if (v.bodyMat) SavedColor::write(SavedKeys::carbody, currentVehicleNumber, v.bodyMat->color());
    if (v.ringMat) SavedColor::write(SavedKeys::carrims, currentVehicleNumber, v.ringMat->color());
}

void carselection::applySavedPaint() {
    for (int n = 0; n < count(); ++n) {
        const VehicleSetting& v = vehicleSetting[n];
        // Where no colour is read back, the material keeps the one it came with.
        if (const auto body = SavedColor::read(SavedKeys::carbody, n); body && v.bodyMat)
            v.bodyMat->setColor("_Color", *body);
        if (const auto rims = SavedColor::read(SavedKeys::carrims, n); rims && v.ringMat)
            v.ringMat->setColor("_Color", *rims);
    }
}

// ---------------------------------------------------------------------------------------
// Free look

void carselection::Cam_On() {
    click();
    for (auto& b : Off_btns) setActive(b, false);
    setActive(back_touch, true);
    setActive(backgame, false);
    setActive(tuochbtn, false);
    // The brain glides the camera to the free-look camera over a second; then it is the
    // player's to turn.
    setActive(freelook, true);
    if (auto* brain = getComponent<uiextras::CameraBrain>()) brain->setEnabled(true);
    // Tells onDisable that there is a free look to undo.
    freeLook_ = true;
    // The orbit starts only after the glide.
    invoke(&carselection::Off_Anim_, 1.f);
}

void carselection::Off_Anim_() {
    if (freelook)
        if (auto* orbit = freelook->getComponent<uiextras::FreeLookOrbit>()) orbit->setEnabled(true);
}

void carselection::Cam_Off() {
    // Switched off within the second it takes to switch on: nothing of the way in may follow.
    cancelInvoke(&carselection::Off_Anim_);
    for (auto& b : Off_btns) setActive(b, true);
    setActive(back_touch, false);
    setActive(backgame, true);
    setActive(tuochbtn, true);
    if (freelook)
        if (auto* orbit = freelook->getComponent<uiextras::FreeLookOrbit>()) orbit->setEnabled(false);
    setActive(freelook, false);
    // Switched off before the poses below are set, because the brain moves this camera while it is
    // enabled.
    if (auto* brain = getComponent<uiextras::CameraBrain>()) brain->setEnabled(false);
    if (cam_pos) {
        transform().setPosition(cam_pos->position());
        transform().setRotation(cam_pos->rotation());
    }
    // The free-look camera returns to its own start too, so the next Cam_On does not begin from
    // where the player last turned it.
    if (freelook && freelook_pos) {
        freelook->transform().setPosition(freelook_pos->position());
        freelook->transform().setRotation(freelook_pos->rotation());
    }
    freeLook_ = false;
}
