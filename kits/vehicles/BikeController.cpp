/*
 * Retunes the car for two wheels and adds two separate effects in stabilise(): a spring-and-damper
 * torque driven by the body's own tilt, and an eased lean angle that lateUpdate() puts on the
 * model.
 */
#include "kits/vehicles/BikeController.h"

#include <algorithm>
#include <cmath>

namespace bm::vehicles {

// The base has already built its drivetrain from default settings, so the engine figures set here
// take effect when awake() rebuilds it.
BikeController::BikeController() {
    settings.topSpeedKmh = 170.f;
    settings.maxSteerAngle = 30.f;
    settings.highSpeedSteerAngle = 6.f;
    settings.brakeDeceleration = 11.f;
    settings.handbrakeTorque = 1400.f;
    settings.engineBrakeTorque = 30.f;
    settings.antiRoll = 5000.f;
    settings.airDrag = 0.12f;
    settings.downforce = 0.3f;
    settings.centerOfMass = Vec3(0.f, 0.3f, 0.f);
    DrivetrainSettings& d = settings.drivetrain;
    d.peakTorque = 95.f;
    d.maxRPM = 10500.f;
    d.peakTorqueRPM = 8000.f;
    d.shiftUpRPM = 9800.f;
    d.shiftDownRPM = 4500.f;
    d.idleRPM = 1300.f;
    d.gearRatios = {2.8f, 2.f, 1.55f, 1.25f, 1.05f, 0.92f};
    d.finalDrive = 2.8f;
    d.shiftSeconds = 0.12f;
}

void BikeController::stabilise(float speed, float dt) {
    CarController::stabilise(speed, dt);
    Rigidbody* b = body();
    const Vec3 forward = transform().forward();
    // Roll error: how far the body's up has turned away from the world's up about forward.
    const float error = glm::dot(glm::cross(transform().up(), Vector3::up), forward);
    const float rate = glm::dot(b->angularVelocity(), forward);
    b->addTorque(forward * (error * balance - rate * balanceDamping), ForceMode::Acceleration);
    const float share = std::clamp(std::fabs(speed) * 3.6f / std::max(leanSpeedKmh, 1.f), 0.f, 1.f);
    // Full right steering at 20 km/h gives a share of 0.5 and a target of -14 degrees; a negative
    // angle leans right.
    const float target = -lastInput().steer * maxLean * share;
    // The cap at 1 keeps a long step from overshooting the target.
    lean_ += (target - lean_) * std::min(dt * 6.f, 1.f);
}

void BikeController::lateUpdate() {
    if (Transform* pivot = leanPivot.get()) pivot->setLocalEulerAngles({0.f, 0.f, lean_});
}

}  // namespace bm::vehicles
