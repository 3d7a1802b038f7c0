/*
 * Holds an orbit as yaw, pitch and radius. onEnable() derives them from where the object stands,
 * update() turns them by the look input, and place() converts them back into a position and aims
 * at the target.
 */
#include "kits/uiextras/FreeLookOrbit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace bm::uiextras {

void FreeLookOrbit::onEnable() {
    if (!target) return;
    targetAt_ = target->position();
    const Vec3 offset = transform().position() - targetAt_;
    // The floor keeps the division for the pitch below away from zero when the object stands on
    // the target.
    radius_ = std::max(glm::length(offset), 0.1f);
    yaw_ = std::atan2(offset.x, offset.z) * kRad2Deg;
    pitch_ = std::asin(std::clamp(offset.y / radius_, -1.f, 1.f)) * kRad2Deg;
}

void FreeLookOrbit::update() {
    if (!target || !lookInput) return;
    const Vec2 look = lookInput();
    if (look == Vec2(0.f)) return;
    const float step = degreesPerSecond * Time::unscaledDeltaTime();
    yaw_ = std::fmod(yaw_ + look.x * step, 360.f);
    // Looking up lowers the orbit, hence the minus.
    pitch_ = std::clamp(pitch_ - look.y * step, minPitch, maxPitch);
    place();
}

void FreeLookOrbit::place() {
    targetAt_ = target->position();
    const float y = glm::radians(yaw_), p = glm::radians(pitch_);
    const Vec3 offset(std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p));
    transform().setPosition(targetAt_ + offset * radius_);
    transform().lookAt(targetAt_);
}

}  // namespace bm::uiextras
