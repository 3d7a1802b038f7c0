#pragma once
// RaycastVehicle: a car body for the vehicle kit. The Rigidbody on the same object is the
// chassis; each wheel is a ray down from its connection point carrying a spring. The kit
// sets motor torque, brake torque and steer angle per wheel and reads each wheel's contact
// and pose for drawing.
//
// Frame: x right, y up, z forward of the chassis object; a positive steer angle turns the
// car right. A braking wheel (brakeTorque > 0) gets no drive. The wheel rays skip the
// vehicle's own chassis and triggers. Spring stiffness and damping are per kilogram of
// chassis mass (stiffness 20 holds a car whose wheels carry it evenly).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsTypes.h"

namespace bm {

namespace detail {
struct VehicleProxy;
class WorldImpl;
}  // namespace detail

struct WheelSettings {
    Vec3 connectionPoint{0.f};  // chassis-local top of the suspension, metres
    float radius = 0.35f;
    float suspensionRestLength = 0.3f;
    float maxSuspensionTravel = 0.25f;   // metres above and below rest
    float suspensionStiffness = 20.f;    // N/m per kg of chassis
    float dampingCompression = 4.4f;     // N s/m per kg, while the spring shortens
    float dampingRelaxation = 2.3f;      // while it extends
    float maxSuspensionForce = 60000.f;  // newtons
    float friction = 10.5f;              // grip: the sideways impulse limit factor
    float rollInfluence = 0.1f;          // 0 keeps the car from rolling in turns, 1 is free

    bool operator==(const WheelSettings&) const = default;
};

struct WheelState {
    Vec3 position{0.f};                 // wheel centre, world
    Quat rotation{1.f, 0.f, 0.f, 0.f};  // chassis rotation, steer, then spin about the axle
    bool grounded = false;
    Vec3 contactPoint{0.f};
    Vec3 contactNormal{0.f};
    Collider* groundCollider = nullptr;  // valid until the next step
    float suspensionLength = 0.f;
    float suspensionForce = 0.f;  // newtons
    float grip = 1.f;             // 1 rolling, below 1 sliding sideways
    float spinDegrees = 0.f;      // accumulated roll about the axle
    float rpm = 0.f;
};

struct Wheel {
    WheelSettings settings;
    float motorTorque = 0.f;  // N m, positive drives forward
    float brakeTorque = 0.f;  // N m
    float steerAngle = 0.f;   // degrees, positive turns right
    WheelState state;         // written after every step
};

class RaycastVehicle : public Behaviour {
public:
    RaycastVehicle() = default;
    RaycastVehicle(const RaycastVehicle& other);
    ~RaycastVehicle() override;

    // Wheels may be added, changed and removed at any time; the body follows at the next step.
    std::vector<Wheel> wheels;
    int addWheel(const WheelSettings& settings);

    // Forward speed of the chassis in m/s (negative when reversing).
    float forwardSpeed() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class detail::WorldImpl;
    detail::VehicleProxy* proxy_ = nullptr;
};

}  // namespace bm
