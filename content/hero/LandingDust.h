#pragma once
// A puff of dust where the hero lands, bigger the faster he came down, and a camera shake when
// he lands hard: the height of a fall reads on the ground and in the view. It watches the
// character's own grounded flag, so every way of coming down (a jump, a fall, the end of a
// swing) lands the same.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ThirdPersonCharacter;

namespace bm {
class ParticleSystem;
class Rigidbody;
}  // namespace bm

namespace content {

class LandingDust : public bm::Behaviour {
public:
    bm::Ref<bm::ParticleSystem> dust;  // world-space puff, moved to the feet at each landing
    float minSpeed = 3.f;              // m/s down at touch-down: slower is a step, not a landing
    float hardSpeed = 14.f;            // m/s down from which the view shakes (a plain jump lands at 12)
    std::string shakePreset = "Bump";

    // Landings that raised dust since the scene started (tests and the trace read it).
    int landings() const { return landings_; }
    float lastLandingSpeed() const { return lastSpeed_; }

    // Particles for a landing at `speed` m/s down.
    static int puffSize(float speed);

    void awake() override;
    void update() override;

private:
    void land(float speed);

    bm::Ref<ThirdPersonCharacter> character_;
    bm::Ref<bm::Rigidbody> body_;
    bool wasGrounded_ = true;
    float fallSpeed_ = 0.f;
    int landings_ = 0;
    float lastSpeed_ = 0.f;
};

// The dust itself: a soft grey burst that spreads low over the ground and fades.
bm::ParticleSystem& addLandingDust(bm::GameObject& hero);

}  // namespace content
