#pragma once
// DriveInput: what a driver asks of a vehicle in one physics step, whoever the driver is (the
// player's controls, a traffic or chase driver, a test).
#include "engine/core/Math.h"

namespace bm::vehicles {

struct DriveInput {
    float throttle = 0.f;  // -1..1: forward, or brake and then reverse
    float steer = 0.f;     // -1..1, positive turns right
    bool brake = false;    // full brake whatever the throttle says
    bool handbrake = false;
    float lift = 0.f;  // helicopter: -1 descend .. 1 climb
    // Where the driver looks (the turret follows it); zero when nobody aims.
    Vec3 aim{0.f};
};

}  // namespace bm::vehicles
