#include "content/vehicles/DrivingUi.h"

#include "content/ui/UiKit.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "kits/touch/TouchButton.h"
#include "kits/vehicles/DrivingControls.h"
#include "kits/vehicles/OffScreenIndicator.h"
#include "kits/vehicles/VehicleCamera.h"

namespace content {

using namespace bm;
using namespace bm::vehicles;
using ui::Place;

namespace {

const Vec4 kPedal{1.f, 1.f, 1.f, 0.25f};
const Vec4 kGetIn{0.95f, 0.62f, 0.1f, 0.9f};
const Vec4 kFireColour{0.85f, 0.2f, 0.15f, 0.85f};
constexpr float kSize = 92.f;
constexpr const char* kFire = "gunshoot";  // the weapon controller's fire button

// An on-screen control: held while a finger (or the mouse) is on it.
GameObject& pad(GameObject& parent, const char* object, const char* control, const char* caption,
                const Place& place, Vec4 colour = kPedal) {
    GameObject& b = ui::image(parent, object, place, colour).gameObject();
    b.addComponent<touch::TouchButton>().buttonName = control;
    ui::label(b, "Label", caption, 18, {{0.5f, 0.5f}, {0.f, 0.f}, place.size}).raycastTarget = false;
    return b;
}

Place bottom(float x, float y = 70.f) {
    return {{0.5f, 0.f}, {x, y}, {kSize, kSize}};
}

}  // namespace

void buildDrivingUi(Scene& scene, ControlManager& manager, GameObject& controls, GameObject* getOut,
                    GameObject& playerCamera) {
    // Get in (and, seated, get out): above the fire buttons, where the thumb rests. The pedals and
    // the steering sit in the gap between the walk stick and the fire buttons.
    const Place getInPlace{{1.f, 0.5f}, {-90.f, 40.f}, {130.f, 80.f}};
    manager.getInButton = &pad(controls, "GetInButton", controls::kGetIn, "GET IN", getInPlace, kGetIn);
    manager.getInButton1 = &pad(controls, "GetInButton1", controls::kGetIn, "GET IN", getInPlace, kGetIn);

    GameObject& seated = ui::fill(controls, "SeatedControls");
    pad(seated, "SteerLeft", controls::kSteerLeft, "<", bottom(-330.f));
    pad(seated, "SteerRight", controls::kSteerRight, ">", bottom(-230.f));
    pad(seated, "Reverse", controls::kReverse, "BRAKE", bottom(0.f));
    pad(seated, "Accelerate", controls::kAccelerate, "GAS", bottom(105.f));
    pad(seated, "LookBack", controls::kLookBack, "BACK", {{1.f, 1.f}, {-170.f, -50.f}, {110.f, 60.f}});
    // The seated weapon's own trigger: it fires whatever the hero's on-foot buttons show (its
    // keys and pad trigger are the gun's, which follow a button that can be reached).
    pad(seated, "VehicleFire", kFire, "FIRE", {{1.f, 0.5f}, {-90.f, -60.f}, {130.f, 80.f}}, kFireColour);
    if (getOut) {
        getOut->transform().setParent(&seated.transform(), false);
        getOut->setActive(true);
    }
    manager.seatedControls = &seated;

    GameObject& car = ui::fill(controls, "vehicleControl");
    pad(car, "Handbrake", controls::kHandbrake, "DRIFT", bottom(-115.f));
    manager.drivingControls = &car;
    GameObject& heli = ui::fill(controls, "HeliCOntrols");
    pad(heli, "Ascend", controls::kAscend, "UP", bottom(-115.f, 170.f));
    pad(heli, "Descend", controls::kDescend, "DOWN", bottom(-115.f));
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
    auto& arrow = ui::image(controls, "OffScreenArrow", {{0.5f, 0.5f}, {0.f, 0.f}, {40.f, 40.f}}, kGetIn);
    arrow.raycastTarget = false;
    arrow.gameObject().setActive(false);
    auto& indicator = controls.addComponent<OffScreenIndicator>();
    indicator.arrow = arrow.gameObject().getComponent<RectTransform>();
    manager.offScreenIndicator = &indicator;
}

}  // namespace content
