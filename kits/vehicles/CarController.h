#pragma once
// CarController: a car on the engine's RaycastVehicle (same object, with its Rigidbody),
// tuned to drive like an arcade game rather than a simulation:
//   - an engine with a torque curve and a gearbox (Drivetrain), automatic or manual;
//   - throttle drives, the opposite throttle brakes and, once stopped, reverses;
//   - steering that narrows with speed, so a full lock at 150 km/h is a lane change;
//   - anti-roll bars and a lowered centre of mass, so it leans but does not tip;
//   - a handbrake that locks the rear wheels and lets them slide;
//   - a governor that holds the top speed, air drag and a little downforce.
// Wheels: front wheels have connection points with z > 0, left wheels x < 0; the driven
// axle is chosen by `drive`.
#include <cmath>

#include "engine/physics/RaycastVehicle.h"
#include "kits/vehicles/Drivetrain.h"
#include "kits/vehicles/VehicleController.h"

namespace bm::vehicles {

struct CarSettings {
    DrivetrainSettings drivetrain;
    enum class Drive { Rear, Front, All } drive = Drive::Rear;
    float topSpeedKmh = 150.f;
    float reverseTopSpeedKmh = 35.f;
    float maxSteerAngle = 34.f;           // degrees, at rest
    float highSpeedSteerAngle = 9.f;      // at the top speed
    float brakeDeceleration = 13.f;       // m/s^2 with every wheel braking on a level road
    float handbrakeTorque = 5000.f;       // N m per rear wheel
    float handbrakeGrip = 0.45f;          // rear grip while the handbrake is on
    float engineBrakeTorque = 90.f;       // N m per wheel while coasting
    float antiRoll = 9000.f;              // N per metre of travel difference across an axle
    float airDrag = 0.35f;                // N per (m/s)^2
    float downforce = 1.2f;               // N per (m/s)^2
    Vec3 centerOfMass{0.f, 0.35f, 0.1f};  // chassis-local, low between the wheels
};

class CarController : public VehicleController {
public:
    CarController() = default;
    CarController(const CarController& other);

    VehicleKind kind() const override { return VehicleKind::Car; }
    float engineLoad() const override;

    CarSettings settings;

    Drivetrain& drivetrain() { return drivetrain_; }
    const Drivetrain& drivetrain() const { return drivetrain_; }
    RaycastVehicle* vehicle() const { return vehicle_.get(); }

    void awake() override;

protected:
    void drive(const DriveInput& input, float dt) override;
    void reportGearbox(VehicleAI& ai) const override;

    // Steering for this step: front wheels by default; the tank turns by its tracks.
    virtual void steer(const DriveInput& input, float speed, float dt);
    // Extra forces after the wheels are set: anti-roll, drag, downforce; the bike adds its
    // balance.
    virtual void stabilise(float speed, float dt);

    bool isFront(const Wheel& w) const { return w.settings.connectionPoint.z > 0.f; }
    bool isLeft(const Wheel& w) const { return w.settings.connectionPoint.x < 0.f; }
    bool isDriven(const Wheel& w) const;
    void antiRollBars();

private:
    void applyCentreOfMass();

    Ref<RaycastVehicle> vehicle_;
    Vec3 appliedCentreOfMass_{std::nanf("")};
    Drivetrain drivetrain_;
    std::vector<float> baseFriction_;
};

}  // namespace bm::vehicles
