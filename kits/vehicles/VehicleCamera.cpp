/*
 * Holds a camera behind a vehicle by adding two angles: a heading that trails the vehicle's own
 * yaw and an orbit the player turns by hand. follow() stores the target and view and clears the
 * orbit, then snap() copies the vehicle's heading so that a drive starts without a swing. Both end
 * in lateUpdate(), which works out the pose afresh from these angles.
 */
#include "kits/vehicles/VehicleCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "kits/touch/Input.h"
#include "kits/vehicles/DrivingControls.h"

namespace bm::vehicles {

namespace {
constexpr float kOrbitRate = 180.f;  // degrees a second at full "Mouse X"
constexpr float kOrbitReturnAfter = 1.5f;
constexpr float kOrbitReturnRate = 2.f;

float yawOf(const Transform& t) {
    const Vec3 f = t.forward();
    return std::atan2(f.x, f.z) * kRad2Deg;
}
}  // namespace

void VehicleCamera::follow(Transform& vehicle, const CameraViewSetting& setting) {
    target = &vehicle;
    view = setting;
    orbit_ = 0.f;
    snap();
}

void VehicleCamera::snap() {
    if (target) yaw_ = yawOf(*target);
    lateUpdate();
}

void VehicleCamera::lateUpdate() {
    Transform* t = target.get();
    if (!t) return;
    const float dt = Time::deltaTime();
    const float lookX = touch::Input::getAxis("Mouse X");
    if (lookX != 0.f) {
        // Wrapped to -180..180, so the drift back takes the shorter way: 170 plus 20 gives -170,
        // not 190.
        orbit_ = Mathf::repeat(orbit_ + lookX * kOrbitRate * dt + 180.f, 360.f) - 180.f;
        idle_ = 0.f;
    } else if ((idle_ += dt) > kOrbitReturnAfter) {
        // The cap at 1 keeps a long frame from overshooting.
        orbit_ += (0.f - orbit_) * std::min(kOrbitReturnRate * dt, 1.f);
    }
    // Stays 0 without a Rigidbody: slowest swing, no pull-back.
    float kmh = 0.f;
    if (const auto* body = t->gameObject().getComponent<Rigidbody>())
        kmh = Vector3::magnitude(body->velocity()) * 3.6f;
    // Swing behind the vehicle's heading; at a crawl it barely follows, so parking is calm.
    const float rate = followRate * std::clamp(0.3f + kmh / 60.f, 0.3f, 1.5f);
    // At 30 km/h and followRate 4 the rate is 4 * 0.8 = 3.2.
    yaw_ += Mathf::deltaAngle(yaw_, yawOf(*t)) * std::min(rate * dt, 1.f);
    const bool back = touch::Input::getButton(controls::kLookBack);
    const float yaw = yaw_ + orbit_ + (back ? 180.f : 0.f);
    const float distance = view.distance + kmh * speedPullBack;
    const Quat facing = Quaternion::euler(0.f, yaw, 0.f);
    const Vec3 behind = facing * Vector3::back * distance;
    const Vec3 position = t->position() + behind +
                          Vector3::up * (view.height + distance * std::tan(view.Angle * kDeg2Rad) * 0.5f);
    transform().setPosition(position);
    transform().setRotation(Quaternion::euler(view.Angle, yaw, 0.f));
}

}  // namespace bm::vehicles
