/*
 * Scripts two tours of the menu by queueing taps on named controls and then watching the scene or
 * the garage's state until the effect shows. The first deals with the daily reward and the
 * settings panel, the second with the vehicle screen. Where a panel may still be in the way, the
 * tap is retried through tapWhenFree; elsewhere it is queued once on entering the step. The garage
 * steps build on one another: painting expects the first vehicle to be showing again.
 */
#include "content/demo/DemoGarageLeg.h"

#include <memory>

#include "content/demo/DemoLookup.h"
#include "content/frontend/GarageCatalogue.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "game/core/SavedKeys.h"
#include "game/frontend/DailyReward.h"
#include "game/frontend/carselection.h"

namespace content {

using namespace bm;

namespace {

bool shows(const char* name) {
    return shownNamed(name) != nullptr;
}

// Taps `name` once it would take the tap (a panel may still be opening over it).
void tapWhenFree(RawInput& in, const std::string& name) {
    if (ui::tapRefusal(name).empty()) in.queueTap(name);
}

// Null when there is no garage or its index is out of range. The pointer leads into the garage's
// own list, so callers fetch it afresh for each check instead of keeping it.
const VehicleSetting* shownVehicle() {
    const carselection* garage = carselection::ins;
    if (!garage || garage->currentVehicleNumber < 0 ||
        garage->currentVehicleNumber >= static_cast<int>(garage->vehicleSetting.size()))
        return nullptr;
    return &garage->vehicleSetting[garage->currentVehicleNumber];
}

// Popups are told apart by a number from 0 to kSteps - 1 at the end of their name.
bool anyRewardPopup() {
    for (int day = 0; day < DailyReward::kSteps; ++day)
        if (shows(("RewardPrefabs" + std::to_string(day)).c_str())) return true;
    return false;
}

}  // namespace

std::vector<AttractDemo::Step> menuPanelsLeg() {
    return {
        // A reward due opens its panel over the title: claim it and collect the popup.
        {"daily", 4, nullptr,
         [](RawInput& in, double) {
             const DailyReward* reward = DailyReward::instance;
             if (reward && reward->canGetReward && shows("DailyRewardPanel"))
                 tapWhenFree(in, "rewardButton" + std::to_string(SavedKeys::Day.get()));
         },
         [] {
             // With no reward due and the panel closed this holds at once, so the step passes
             // without a tap. After a claim, either the popup or the closed panel will do.
             const DailyReward* reward = DailyReward::instance;
             return reward && !reward->canGetReward && (!shows("DailyRewardPanel") || anyRewardPopup());
         }},
        {"", 3,
         [](RawInput& in) {
             for (int day = 0; day < DailyReward::kSteps; ++day)
                 if (shows(("RewardPrefabs" + std::to_string(day)).c_str()))
                     in.queueTap("RewardCollect" + std::to_string(day));
             // The panel is closed directly only when no popup is up to be collected.
             if (!anyRewardPopup() && shows("DailyRewardPanel")) in.queueTap("Panel_False");
         },
         nullptr, [] { return !shows("DailyRewardPanel") && !anyRewardPopup(); }},
        {"settings", 3, [](RawInput& in) { in.queueTap("Settings"); }, nullptr,
         [] { return shows("settingp"); }},
        {"", 2, [](RawInput& in) { in.queueTap("SettingsClose"); }, nullptr,
         [] { return !shows("settingp"); }},
    };
}

std::vector<AttractDemo::Step> garageLeg() {
    // Shared by two steps, each of which resets it on entry: in "paint" it marks the picker tap as
    // queued, in "free look" the turn as finished.
    auto pressed = std::make_shared<int>(0);
    return {
        {"garage", 3, [](RawInput& in) { in.queueTap("Next1"); }, nullptr,
         [] { return shows("carselection") && carselection::ins != nullptr; }},
        // A look at the next vehicle, then back to the one the tour owns before its unlock
        // countdown runs out.
        {"", 3, [](RawInput& in) { in.queueTap("NextVehicle"); }, nullptr,
         [] { return carselection::ins && carselection::ins->i == 1; }},
        {"", 3, [](RawInput& in) { in.queueTap("PreviousVehicle"); }, nullptr,
         [] { return carselection::ins && carselection::ins->i == 0 && !shows("delayReward_panel"); }},
        {"paint", 4,
         [pressed](RawInput& in) {
             *pressed = 0;
             in.queueTap("ActiveBodyColor");
         },
         [pressed](RawInput& in, double t) {
             // The picker gets 0.3 s after the tap that opens it, and the flag keeps this to a
             // single tap.
             if (*pressed == 0 && t > 0.3) {
                 in.queueTap("colorPicker");  // the middle of the field: a sea green
                 *pressed = 1;
             }
         },
         [] {
             // The colour is compared with the first catalogue entry's paint, which fits because
             // the step before returned to vehicle 0.
             const VehicleSetting* v = shownVehicle();
             return v && v->bodyMat && v->bodyMat->color() != catalogue::garage()[0].paint;
         }},
        {"doors", 3, [](RawInput& in) { in.queueTap("CarDoors"); }, nullptr,
         [] {
             const VehicleSetting* v = shownVehicle();
             // The dot product of two unit quaternions is the cosine of half the angle between
             // them, so 0.999 accepts a door within about 5 degrees of its open pose.
             return v && v->leftDoor &&
                    glm::dot(v->leftDoor->localRotation(), Quaternion::euler(v->doorAxle)) > 0.999f;
         }},
        {"free look", 5,
         [pressed](RawInput& in) {
             *pressed = 0;
             in.queueTap("Cam_On");
         },
         [pressed](RawInput& in, double t) {
             // Turn the view round the vehicle once the glide in is over, for a moment.
             in.namedAxis("Mouse X", t > 1.2 && t < 2.4 ? 0.8f : 0.f);
             // The axis is back at zero from 2.4 s, so the view has stopped turning before the
             // step may end.
             if (t >= 2.5) *pressed = 1;
         },
         [pressed] { return carselection::ins && carselection::ins->freeLookOn() && *pressed == 1; }},
        {"", 3,
         [](RawInput& in) {
             in.namedAxis("Mouse X", 0.f);
             in.queueTap("Cam_Off");
         },
         nullptr, [] { return carselection::ins && !carselection::ins->freeLookOn(); }},
    };
}

}  // namespace content
