/*
 * awake() turns the object's place into a starting phase, and update() advances it, applying only
 * the change since the last frame.
 */
#include "content/world/PickupSpin.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"

namespace content {

using namespace bm;

void PickupSpin::awake() {
    // Pickups side by side neither bob nor turn in step.
    const Vec3 at = transform().position();
    phase_ = std::fmod(std::fabs(at.x * 0.37f + at.z * 0.61f), 1.f) * 2.f * kPi;
}

void PickupSpin::update() {
    const float dt = Time::deltaTime();
    if (dt <= 0.f) return;
    const float turn = degreesPerSecond * dt;
    yaw_ = std::fmod(yaw_ + turn, 360.f);
    phase_ = std::fmod(phase_ + 2.f * kPi * dt / bobSeconds, 2.f * kPi);
    const float bob = bobHeight * std::sin(phase_);
    transform().rotate(Vector3::up, turn, Space::World);
    // Only the difference is added: a bob going from 0.05 to 0.07 lifts the object by 0.02.
    transform().setPosition(transform().position() + Vec3(0.f, bob - bob_, 0.f));
    bob_ = bob;
}

}  // namespace content
