#pragma once
// TankController: a tank on tracks. Its wheels (rays along each side) never steer: it turns by
// driving one track against the other, on the spot too, and the turret swings towards where
// the driver looks at a limited rate.
#include "kits/vehicles/CarController.h"

namespace bm::vehicles {

class TankController : public CarController {
public:
    TankController();
    TankController(const TankController& other) = default;

    VehicleKind kind() const override { return VehicleKind::Tank; }

    Ref<Transform> turret;       // yawed about its local up
    float turretSpeed = 70.f;    // degrees a second
    float turnRate = 55.f;       // degrees a second on the spot at full steering
    float trackTorque = 9000.f;  // N m added to one side and taken from the other

    float turretYaw() const { return turretYaw_; }

    void lateUpdate() override;

protected:
    void steer(const DriveInput& input, float speed, float dt) override;

private:
    float turretYaw_ = 0.f;  // local, degrees
};

}  // namespace bm::vehicles
