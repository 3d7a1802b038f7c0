#pragma once
// The intro's camera: a 7 s flight that circles the city high up and comes down towards the
// square where the hero will appear. It moves by scaled time, so it holds still while the
// game is paused, and ends where it started being useful: DemoGuide ends the demo.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace content {

class DemoFlight : public bm::Behaviour {
public:
    bm::Vec3 centre{0.f};  // the city's middle
    bm::Vec3 target{0.f};  // where the flight ends looking at (the hero's spawn)
    float radius = 200.f;  // of the first circle
    float height = 120.f;
    float duration = 7.f;

    void start() override;
    void update() override;

private:
    void place(float t);
    float elapsed_ = 0.f;
};

}  // namespace content
