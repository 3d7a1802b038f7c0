#pragma once
// BikeController: a motorbike. Its two wheels each stand on a pair of close wheel rays (so
// the body has a footprint to rest on), a balance torque keeps it upright and rights it after
// a knock, and the model (`leanPivot`) leans into turns by the steering and the speed.
#include "kits/vehicles/CarController.h"

namespace bm::vehicles {

class BikeController : public CarController {
public:
    BikeController();
    BikeController(const BikeController& other) = default;

    VehicleKind kind() const override { return VehicleKind::Bike; }

    Ref<Transform> leanPivot;   // the bike's model, leaned about its forward axis
    float maxLean = 28.f;       // degrees at full steering and speed
    float leanSpeedKmh = 40.f;  // the full lean is reached from this speed up
    float balance = 40.f;       // righting stiffness, 1/s^2
    float balanceDamping = 9.f;

    float lean() const { return lean_; }

    void lateUpdate() override;

protected:
    void stabilise(float speed, float dt) override;

private:
    float lean_ = 0.f;
};

}  // namespace bm::vehicles
