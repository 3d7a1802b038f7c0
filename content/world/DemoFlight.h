#pragma once
// The intro's camera: a 7 s flight that circles the city high up and comes down towards the
// square where the hero will appear. It moves by scaled time, so it holds still while the
// game is paused, and ends where it started being useful: DemoGuide ends the demo.
//
// It never passes through a building: before it sets off it measures the roofs under its
// path and keeps above the tallest one near each point, rising ahead of a tower rather than
// at it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace content {

class DemoFlight : public bm::Behaviour {
public:
    bm::Vec3 centre{0.f};  // the city's middle
    bm::Vec3 target{0.f};  // where the flight ends looking at (the hero's spawn)
    float radius = 200.f;  // of the first circle
    float height = 120.f;
    float duration = 7.f;
    bm::LayerMask roofs{~0};  // what the flight keeps above
    float clearance = 10.f;   // m above the nearest roofs

    // The lowest height the flight may take at `t` (0 to 1 of the way), once it has started.
    float lowestHeight(float t) const;

    void start() override;
    void update() override;

private:
    void place(float t);
    bm::Vec3 orbitAt(float t) const;
    void measureRoofs();
    float elapsed_ = 0.f;
    std::vector<float> lowest_;  // by equal steps of t
};

}  // namespace content
