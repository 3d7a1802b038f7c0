#pragma once
// HelicopterController: a helicopter on its Rigidbody, flown like an arcade game:
//   - lift ("Ascend" / "Descend") climbs and sinks; with neither it holds its height;
//   - the throttle pitches the nose down to fly forward (up to back off), the steering banks
//     and turns it; the body is held at the attitude the sticks ask for, so it never tumbles;
//   - near the ground a descent is slowed and the body levelled, so letting go of everything
//     over the ground lands it safely on its skids.
// With nobody in it the rotor spins down and it sits (or falls) under gravity. The rotor
// objects spin by the rotor speed.
#include "kits/vehicles/VehicleController.h"

namespace bm::vehicles {

class HelicopterController : public VehicleController {
public:
    HelicopterController() = default;
    HelicopterController(const HelicopterController& other) = default;

    VehicleKind kind() const override { return VehicleKind::Helicopter; }
    float engineLoad() const override { return rotor_; }

    float climbRate = 8.f;               // m/s at full lift
    float sinkRate = 6.f;                // m/s at full descent
    float maxPitch = 22.f;               // degrees nose down at full throttle
    float maxBank = 25.f;                // degrees at full steering
    float turnRate = 70.f;               // degrees a second at full steering
    float maxSpeedKmh = 180.f;           // level flight
    float landingHeight = 4.f;           // metres above ground: the landing aid's range
    float landingSinkRate = 2.f;         // m/s: the fastest touchdown it allows
    std::vector<Ref<Transform>> rotors;  // spun about their local up

    // 0 stopped .. 1 at flight speed.
    float rotorSpeed() const { return rotor_; }
    // Height of the skids above what is under them; a large value when nothing is in reach.
    float heightAboveGround() const { return height_; }
    bool grounded() const { return height_ < 0.3f; }

    void lateUpdate() override;

protected:
    void drive(const DriveInput& input, float dt) override;

private:
    float rotor_ = 0.f;
    float spin_ = 0.f;
    float height_ = 1000.f;
};

}  // namespace bm::vehicles
