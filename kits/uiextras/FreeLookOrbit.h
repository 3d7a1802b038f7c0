#pragma once
// Orbits its object (a virtual camera) round a target on a sphere, turned by a look input: a
// finger or mouse dragged across the screen, a stick. Yaw and pitch start from where the
// object stands each time it becomes active, so putting it back at its home pose before it
// shows again is a recentre.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace bm {
class Transform;
}

namespace bm::uiextras {

class FreeLookOrbit : public Behaviour {
public:
    Ref<Transform> target;
    // The look of this frame, each axis -1..1 (x right, y up); unset: nothing turns it.
    std::function<Vec2()> lookInput;
    float degreesPerSecond = 120.f;          // at a full look input
    float minPitch = -5.f, maxPitch = 60.f;  // degrees; positive looks down at the target

    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }

    void onEnable() override;
    void update() override;

private:
    void place();
    float yaw_ = 0.f, pitch_ = 0.f, radius_ = 1.f;
    Vec3 targetAt_{0.f};
};

}  // namespace bm::uiextras
