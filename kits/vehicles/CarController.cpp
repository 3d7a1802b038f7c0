/*
 * Turns a driver's request into wheel torques, steering angles and forces on the body. Each step,
 * drive() chooses between braking and driving, passes the mean speed of the driven wheels through
 * the drivetrain and writes the result to the wheels. It then calls steer() and stabilise(), which
 * subclasses may override. awake() has to come first: it finds the wheel component, without which
 * drive() does nothing, and rebuilds the drivetrain from the settings.
 */
#include "kits/vehicles/CarController.h"

#include <algorithm>
#include <cmath>

namespace bm::vehicles {

namespace {
constexpr float kKmh = 1.f / 3.6f;
constexpr float kStopped = 1.f;  // m/s: below this the opposite throttle changes direction
}  // namespace

// The copy gets a fresh gearbox in first gear, not the other's running state, and finds its own
// wheel component in awake().
CarController::CarController(const CarController& other)
    : VehicleController(other), settings(other.settings), drivetrain_(other.settings.drivetrain) {}

void CarController::awake() {
    VehicleController::awake();
    vehicle_ = getComponent<RaycastVehicle>();
    drivetrain_ = Drivetrain(settings.drivetrain);
    applyCentreOfMass();
}

// The setting may change while driving (a wreck's is raised so that it tips over).
void CarController::applyCentreOfMass() {
    Rigidbody* b = body();
    // The applied value starts as NaN, which equals nothing, so the first call with a body always
    // sets the centre.
    if (!b || settings.centerOfMass == appliedCentreOfMass_) return;
    b->setCenterOfMass(settings.centerOfMass);
    appliedCentreOfMass_ = settings.centerOfMass;
}

bool CarController::isDriven(const Wheel& w) const {
    switch (settings.drive) {
        case CarSettings::Drive::Front:
            return isFront(w);
        case CarSettings::Drive::Rear:
            return !isFront(w);
        default:
            return true;
    }
}

// 0 at idle and 1 at the rev limit: with 900 and 6500, 3700 rpm gives 0.5. It is not clamped, so
// it is negative before the first update, while rpm is still 0.
float CarController::engineLoad() const {
    const DrivetrainSettings& s = drivetrain_.settings();
    return (drivetrain_.rpm() - s.idleRPM) / std::max(s.maxRPM - s.idleRPM, 1.f);
}

void CarController::reportGearbox(VehicleAI& ai) const {
    ai.automaticGear = drivetrain_.settings().automatic;
    ai.neutralGear = drivetrain_.neutral();
    ai.currentGear = drivetrain_.gear();
    ai.motorRPM = drivetrain_.rpm();
    ai.powerShift = drivetrain_.powerShift();
}

void CarController::drive(const DriveInput& input, float dt) {
    RaycastVehicle* v = vehicle_.get();
    if (!v) return;
    applyCentreOfMass();
    auto& wheels = v->wheels;
    // The handbrake overwrites the wheels' friction, so the original grip is kept here and
    // restored every step; scaling the live value would shrink it again each step. It is captured
    // anew only when the wheel count changes.
    if (baseFriction_.size() != wheels.size()) {
        baseFriction_.clear();
        for (const Wheel& w : wheels) baseFriction_.push_back(w.settings.friction);
    }
    const float speed = forwardSpeed();

    // The throttle's direction against the way the car rolls: brake first, then change.
    bool brake = input.brake;
    float engine = 0.f;
    if (!brake && input.throttle > 0.05f) {
        if (drivetrain_.reversing() && speed < -kStopped)
            brake = true;
        else {
            drivetrain_.selectForward();
            engine = input.throttle;
        }
    } else if (!brake && input.throttle < -0.05f) {
        // At 10 m/s forward, throttle -1 only brakes; once the speed is down to 1 m/s the same
        // input selects reverse and becomes engine throttle 1.
        if (!drivetrain_.reversing() && speed > kStopped)
            brake = true;
        else {
            drivetrain_.selectReverse();
            engine = -input.throttle;
        }
    }

    float wheelRPM = 0.f;
    int driven = 0;
    for (const Wheel& w : wheels)
        if (isDriven(w)) {
            wheelRPM += w.state.rpm;
            ++driven;
        }
    if (driven > 0) wheelRPM /= static_cast<float>(driven);
    // This runs while braking too, with zero throttle, so that engine speed, shift timing and
    // automatic changes keep up with the wheels.
    float torque = drivetrain_.update(engine, wheelRPM, dt);
    // The governor: the drive fades over the last few per cent below the top speed.
    const float top = (drivetrain_.reversing() ? settings.reverseTopSpeedKmh : settings.topSpeedKmh) * kKmh;
    // For a top speed of 150 km/h (41.7 m/s) the fade covers the last 1.67 m/s, and torque is zero
    // from the top speed up.
    torque *= std::clamp((top - std::fabs(speed)) / std::max(0.04f * top, 0.1f), 0.f, 1.f);

    const bool coasting = engine == 0.f && !brake;
    // Brake torque per wheel that gives the set deceleration for this car's mass and wheels.
    const float mass = body() ? body()->mass() : 1000.f;
    // Force times radius, shared equally: 13 m/s^2, 1000 kg, a 0.35 m radius and four wheels give
    // 1137.5 N m each. The first wheel's radius stands for all.
    const float brakeTorque = wheels.empty()
                                  ? 0.f
                                  : settings.brakeDeceleration * mass * wheels.front().settings.radius /
                                        static_cast<float>(wheels.size());
    for (size_t i = 0; i < wheels.size(); ++i) {
        Wheel& w = wheels[i];
        const bool rear = !isFront(w);
        w.motorTorque = (!brake && isDriven(w) && driven > 0) ? torque / static_cast<float>(driven) : 0.f;
        w.brakeTorque = brake ? brakeTorque : coasting ? settings.engineBrakeTorque : 0.f;
        w.settings.friction = baseFriction_[i];
        if (input.handbrake && rear) {
            // The larger torque wins, so pulling the handbrake never weakens a full brake already
            // applied.
            w.brakeTorque = std::max(w.brakeTorque, settings.handbrakeTorque);
            w.motorTorque = 0.f;
            w.settings.friction = baseFriction_[i] * settings.handbrakeGrip;
        }
    }
    setBraking(brake || input.handbrake);
    steer(input, speed, dt);
    stabilise(speed, dt);
}

void CarController::steer(const DriveInput& input, float speed, float /*dt*/) {
    // The lock narrows linearly: with 34 and 9 degrees, half the top speed allows 21.5.
    const float share = std::clamp(std::fabs(speed) / std::max(settings.topSpeedKmh * kKmh, 1.f), 0.f, 1.f);
    const float lock =
        settings.maxSteerAngle + (settings.highSpeedSteerAngle - settings.maxSteerAngle) * share;
    for (Wheel& w : vehicle_->wheels) w.steerAngle = isFront(w) ? input.steer * lock : 0.f;
}

void CarController::antiRollBars() {
    Rigidbody* b = body();
    auto& wheels = vehicle_->wheels;
    for (const bool front : {true, false}) {
        const Wheel* left = nullptr;
        const Wheel* right = nullptr;
        for (const Wheel& w : wheels) {
            // Wheels on the centre line belong to neither side; if a side has several wheels, the
            // last in the list is used.
            if (isFront(w) != front || w.settings.connectionPoint.x == 0.f) continue;
            (isLeft(w) ? left : right) = &w;
        }
        if (!left || !right) continue;
        // Compression: how far each spring is shorter than at rest (more when loaded).
        const auto compression = [](const Wheel& w) {
            return w.state.grounded ? w.settings.suspensionRestLength - w.state.suspensionLength : -0.1f;
        };
        const float force = (compression(*left) - compression(*right)) * settings.antiRoll;
        const Vec3 up = transform().up();
        if (left->state.grounded) b->addForceAtPosition(-up * force, left->state.position);
        if (right->state.grounded) b->addForceAtPosition(up * force, right->state.position);
    }
}

void CarController::stabilise(float /*speed*/, float /*dt*/) {
    Rigidbody* b = body();
    antiRollBars();
    const Vec3 velocity = b->velocity();
    const float speed2 = Vector3::sqrMagnitude(velocity);
    if (speed2 > 0.01f) b->addForce(-velocity * std::sqrt(speed2) * settings.airDrag);
    bool grounded = false;
    for (const Wheel& w : vehicle_->wheels) grounded = grounded || w.state.grounded;
    // Downforce needs a wheel on the ground, so a jump is not cut short by it; drag acts in the
    // air as well.
    if (grounded) b->addForce(-transform().up() * speed2 * settings.downforce);
}

}  // namespace bm::vehicles
