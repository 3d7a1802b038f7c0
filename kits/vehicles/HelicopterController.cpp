#include "kits/vehicles/HelicopterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"

namespace bm::vehicles {

namespace {
constexpr float kProbe = 50.f;
constexpr float kSpinUp = 0.5f;    // of full rotor speed per second
constexpr float kAttitude = 12.f;  // attitude stiffness, 1/s^2
constexpr float kAttitudeDamping = 5.f;
constexpr float kVerticalResponse = 2.5f;  // 1/s: how fast the climb rate follows the stick
constexpr float kHorizontalDrag = 0.6f;    // 1/s: sideways drift dies away
}  // namespace

void HelicopterController::drive(const DriveInput& input, float dt) {
    Rigidbody* b = body();
    const bool flown = someoneDrives();
    rotor_ = std::clamp(rotor_ + (flown ? kSpinUp : -kSpinUp * 0.5f) * dt, 0.f, 1.f);

    // What is under the skids (the body's own colliders are behind the ray's start).
    RaycastHit hit;
    const Vec3 origin = transform().position() + Vector3::up * 0.2f;
    height_ = kProbe;
    if (Physics::raycast(origin, Vector3::down, hit, kProbe, Physics::kAllLayers,
                         QueryTriggerInteraction::Ignore))
        height_ = std::max(hit.distance - 0.2f, 0.f);
    if (rotor_ <= 0.f) return;

    const Vec3 velocity = b->velocity();
    // Vertical: lift holds the height and follows the stick's climb or sink rate.
    float wantedClimb = input.lift > 0.f ? input.lift * climbRate : input.lift * sinkRate;
    const bool landing = height_ < landingHeight && wantedClimb <= 0.f;
    if (landing) wantedClimb = std::max(wantedClimb, -landingSinkRate);
    const float lift = -Physics::gravity().y + (wantedClimb - velocity.y) * kVerticalResponse;
    b->addForce(Vector3::up * lift * rotor_, ForceMode::Acceleration);

    // Attitude: nose down with the throttle, bank with the steering; level when landing.
    const bool airborne = height_ > 0.3f;
    const float pitch = landing ? 0.f : input.throttle * maxPitch;
    const float bank = landing ? 0.f : input.steer * maxBank;
    const Vec3 forward = transform().forward();
    const Vec3 right = transform().right();
    const float pitchNow = std::asin(std::clamp(-forward.y, -1.f, 1.f)) * kRad2Deg;  // + nose down
    const float bankNow = std::asin(std::clamp(-right.y, -1.f, 1.f)) * kRad2Deg;     // + right down
    const Vec3 w = b->angularVelocity();
    const Vec3 torque =
        right * ((pitch - pitchNow) * kDeg2Rad * kAttitude - glm::dot(w, right) * kAttitudeDamping) -
        forward * ((bank - bankNow) * kDeg2Rad * kAttitude + glm::dot(w, forward) * kAttitudeDamping);
    b->addTorque(torque * rotor_, ForceMode::Acceleration);
    if (airborne) {
        const float yawRate = glm::dot(w, Vector3::up);
        b->addTorque(Vector3::up * (input.steer * turnRate * kDeg2Rad - yawRate) * 3.f * rotor_,
                     ForceMode::Acceleration);
    }

    // Horizontal: the tilted rotor pulls along the nose; drag holds the top speed.
    Vec3 flat = forward;
    flat.y = 0.f;
    flat = Vector3::normalized(flat);
    const float maxSpeed = maxSpeedKmh / 3.6f;
    const Vec3 horizontal(velocity.x, 0.f, velocity.z);
    const Vec3 wanted = flat * (pitch / std::max(maxPitch, 1.f)) * maxSpeed;
    b->addForce((wanted - horizontal) * kHorizontalDrag * rotor_, ForceMode::Acceleration);
    setBraking(false);
}

void HelicopterController::lateUpdate() {
    spin_ = Mathf::repeat(spin_ + rotor_ * 1440.f * Time::deltaTime(), 360.f);
    for (const auto& r : rotors)
        if (r) r->setLocalEulerAngles({0.f, spin_, 0.f});
}

}  // namespace bm::vehicles
