#pragma once
// The open world at rush hour as the game ships it: the 10 x 10 city, the traffic at its
// densities (the cars driving, the pedestrians walking once their kind is in), the hero in play
// and the square's gang, settled for 10 s. And a plain Bullet world holding copies of the same
// solid bodies with the traffic's cars on Bullet's stock raycast vehicle, driven the same way:
// what stepping that scene costs Bullet alone.
#include <memory>
#include <vector>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "bench/BareBulletWorld.h"
#include "bench/OpenWorldFixture.h"

namespace bm {

struct RushHourCity {
    RushHourCity();
    OpenWorldFixture world;
    std::vector<GameObject*> cars;  // the traffic's cars on the road
};

class BareRushHour {
public:
    explicit BareRushHour(RushHourCity& city);
    ~BareRushHour();
    void step() { bare_.step(0.02f); }
    int objectCount() const { return bare_.objectCount(); }
    size_t vehicleCount() const { return vehicles_.size(); }

private:
    BareBulletWorld bare_;
    btDefaultVehicleRaycaster raycaster_;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles_;
};

}  // namespace bm
