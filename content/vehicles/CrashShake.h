#pragma once
// Shakes the view when the car the hero drives hits something hard: a crash is felt as well as
// heard. Traffic crashing among itself shakes nothing.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsTypes.h"

namespace content {

class CrashShake : public bm::Behaviour {
public:
    float minimumSpeed = 8.f;  // m/s of the impact; a kerb or a nudge does not shake
    float fullSpeed = 25.f;    // m/s at which the shake is at the preset's full strength
    float cooldown = 0.5f;     // s between two shakes, so one crash's contacts shake once
    std::string preset = "Bump";

    void onCollisionEnter(const bm::Collision& collision) override;

private:
    double last_ = -1e9;
};

}  // namespace content
