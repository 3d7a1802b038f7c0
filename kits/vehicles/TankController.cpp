#include "kits/vehicles/TankController.h"

#include <algorithm>
#include <cmath>

namespace bm::vehicles {

TankController::TankController() {
    settings.drive = CarSettings::Drive::All;
    settings.topSpeedKmh = 60.f;
    settings.reverseTopSpeedKmh = 25.f;
    settings.brakeDeceleration = 9.f;
    settings.handbrakeTorque = 30000.f;
    settings.handbrakeGrip = 1.f;
    settings.engineBrakeTorque = 2500.f;
    settings.antiRoll = 0.f;
    settings.airDrag = 2.f;
    settings.downforce = 0.f;
    settings.centerOfMass = Vec3(0.f, 0.6f, 0.f);
    DrivetrainSettings& d = settings.drivetrain;
    d.peakTorque = 2600.f;
    d.maxRPM = 3000.f;
    d.peakTorqueRPM = 1800.f;
    d.idleRPM = 600.f;
    d.shiftUpRPM = 2800.f;
    d.shiftDownRPM = 1200.f;
    d.gearRatios = {4.f, 2.6f, 1.7f};
    d.reverseRatio = 4.f;
    d.finalDrive = 5.f;
}

void TankController::steer(const DriveInput& input, float /*speed*/, float dt) {
    RaycastVehicle* v = vehicle();
    Rigidbody* b = body();
    for (Wheel& w : v->wheels) {
        w.steerAngle = 0.f;
        if (input.brake || input.handbrake) continue;
        w.motorTorque +=
            (isLeft(w) ? 1.f : -1.f) * input.steer * trackTorque / static_cast<float>(v->wheels.size());
        // A track turning the tank has to slide: the brakes of a coasting tank would stop it.
        if (input.steer != 0.f) w.brakeTorque = 0.f;
    }
    // The tracks' side friction resists a turn on the spot far more than the ray wheels can
    // show; the turn rate is held directly instead.
    const Vec3 up = transform().up();
    const float rate = glm::dot(b->angularVelocity(), up);
    const float wanted = input.steer * turnRate * kDeg2Rad;
    if (!input.brake) b->addTorque(up * (wanted - rate) * 6.f, ForceMode::Acceleration);
    if (glm::length(input.aim) > 0.f) {
        const Vec3 local = transform().inverseTransformDirection(input.aim);
        const float target = std::atan2(local.x, local.z) * kRad2Deg;
        const float delta = Mathf::deltaAngle(turretYaw_, target);
        turretYaw_ += std::clamp(delta, -turretSpeed * dt, turretSpeed * dt);
    }
}

void TankController::lateUpdate() {
    if (Transform* t = turret.get()) t->setLocalEulerAngles({0.f, turretYaw_, 0.f});
}

}  // namespace bm::vehicles
