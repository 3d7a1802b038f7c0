#include "content/vehicles/DrivingUi.h"

#include "content/hero/RoundControl.h"
#include "content/ui/UiKit.h"
#include "content/vehicles/DrivingIcons.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "kits/touch/ThumbLayout.h"
#include "kits/vehicles/DrivingControls.h"
#include "kits/vehicles/OffScreenIndicator.h"
#include "kits/vehicles/VehicleCamera.h"

namespace content {

using namespace bm;
using namespace bm::vehicles;

namespace {

const Vec4 kArrow{0.95f, 0.62f, 0.1f, 0.9f};
constexpr const char* kFire = "gunshoot";  // the weapon controller's fire button

using Slot = touch::ThumbLayout::Slot;
using Side = touch::ThumbLayout::Side;

// Where the thumbs find the seated controls: steering under the left thumb, where the walk
// stick was (the pair either side of its spot); the gas on the right thumb's spot with the
// brake beside it towards the middle and the fire above it; the rest smaller further out.
// Controls of different panels share a place when they never show together.
Slot slotOf(const std::string& object) {
    struct Entry {
        const char* object;
        Slot slot;
    };
    static const Entry table[] = {
        {"SteerLeft", {Side::Left, 0, 90.f, true, -0.5f}},
        {"SteerRight", {Side::Left, 0, 90.f, true, 0.5f}},
        {"Accelerate", {Side::Right, 0, 90.f, true}},
        {"Reverse", {Side::Right, 1, 180.f, true}},
        {"VehicleFire", {Side::Right, 1, 90.f, true}},
        {"Handbrake", {Side::Right, 2, 150.f, false}},  // cars, bikes and the tank
        {"Ascend", {Side::Right, 2, 135.f, false}},     // the helicopter
        {"Descend", {Side::Right, 2, 168.f, false}},
        {"LookBack", {Side::Right, 2, 105.f, false}},
        {"GetOutCarBtn", {Side::Right, 3, 96.f, false}},
        // On foot beside a vehicle: above the hero's outer arc.
        {"GetInButton", {Side::Right, 5, 112.f, true}},
        {"GetInButton1", {Side::Right, 5, 112.f, true}},
    };
    for (const Entry& e : table)
        if (object == e.object) return e.slot;
    return {Side::Right, 3, 150.f, false};
}

// A seated control: held while a finger (or the mouse) is on it.
GameObject& pad(GameObject& parent, touch::ThumbLayout& layout, const char* object, const char* control,
                const char* icon, ControlTint tint = ControlTint::Dark) {
    GameObject& b = roundControl(parent, object, control, drivingIcon(icon), "Icon", tint);
    layout.add(*b.getComponent<RectTransform>(), slotOf(object));
    return b;
}

}  // namespace

void buildDrivingUi(Scene& scene, ControlManager& manager, GameObject& controls, GameObject* getOut,
                    GameObject& playerCamera) {
    // One layout places the hero's controls and these, so both follow the screen and the
    // player's size and opacity settings alike.
    auto* layout = controls.getComponent<touch::ThumbLayout>();
    if (!layout) layout = &controls.addComponent<touch::ThumbLayout>();
    manager.getInButton =
        &pad(controls, *layout, "GetInButton", controls::kGetIn, "GetIn", ControlTint::Accent);
    manager.getInButton1 =
        &pad(controls, *layout, "GetInButton1", controls::kGetIn, "GetIn", ControlTint::Accent);

    GameObject& seated = ui::fill(controls, "SeatedControls");
    pad(seated, *layout, "SteerLeft", controls::kSteerLeft, "SteerLeft");
    pad(seated, *layout, "SteerRight", controls::kSteerRight, "SteerRight");
    pad(seated, *layout, "Reverse", controls::kReverse, "Reverse");
    pad(seated, *layout, "Accelerate", controls::kAccelerate, "Accelerate");
    pad(seated, *layout, "LookBack", controls::kLookBack, "LookBack");
    // The seated weapon's own trigger: it fires whatever the hero's on-foot buttons show (its
    // keys and pad trigger are the gun's, which follow a button that can be reached).
    pad(seated, *layout, "VehicleFire", kFire, "VehicleFire");
    if (getOut) {
        getOut->transform().setParent(&seated.transform(), false);
        getOut->setActive(true);
        layout->add(*getOut->getComponent<RectTransform>(), slotOf(getOut->name()));
    }
    manager.seatedControls = &seated;

    GameObject& car = ui::fill(controls, "vehicleControl");
    pad(car, *layout, "Handbrake", controls::kHandbrake, "Handbrake");
    manager.drivingControls = &car;
    GameObject& heli = ui::fill(controls, "HeliCOntrols");
    pad(heli, *layout, "Ascend", controls::kAscend, "Ascend");
    pad(heli, *layout, "Descend", controls::kDescend, "Descend");
    manager.helicopterControls = &heli;
    seated.setActive(false);
    car.setActive(false);
    heli.setActive(false);

    // The chase camera, off until the hero sits down; it hears for him while he drives.
    GameObject& camera = scene.createGameObject("VehicleCamera");
    camera.setTag("MainCamera");
    auto& lens = camera.addComponent<Camera>();
    lens.fieldOfView = 55.f;
    lens.farClipPlane = 900.f;
    camera.addComponent<AudioListener>();
    manager.vehicleCamera = &camera.addComponent<VehicleCamera>();
    camera.setActive(false);
    manager.playerCamera = &playerCamera;

    // The off-screen arrow points at whatever is given to it (a destination, the car left behind).
    auto& arrow = ui::image(controls, "OffScreenArrow", {{0.5f, 0.5f}, {0.f, 0.f}, {40.f, 40.f}}, kArrow);
    arrow.raycastTarget = false;
    arrow.gameObject().setActive(false);
    auto& indicator = controls.addComponent<OffScreenIndicator>();
    indicator.arrow = arrow.gameObject().getComponent<RectTransform>();
    manager.offScreenIndicator = &indicator;
}

}  // namespace content
