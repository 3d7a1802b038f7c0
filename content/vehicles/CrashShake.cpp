/*
 * Turns a hard hit on the car the player drives into a shake that grows with the impact speed.
 */
#include "content/vehicles/CrashShake.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "kits/shake/Shake.h"
#include "kits/vehicles/VehicleAI.h"

namespace content {

using namespace bm;

void CrashShake::onCollisionEnter(const Collision& collision) {
    const auto* driver = getComponent<vehicles::VehicleAI>();
    if (!driver || driver->vehicleStatus != vehicles::VehicleStatus::Player) return;
    const float speed = glm::length(collision.relativeVelocity);
    if (speed < minimumSpeed || Time::time() - last_ < cooldown) return;
    last_ = Time::time();
    if (auto p = shake::findPreset(preset)) {
        // Scales a copy, so the preset itself keeps its magnitude. With fullSpeed 25, a 12.5 m/s
        // hit gives 0.5 and anything from 30 up stays at 1.2.
        shake::ShakePreset hit = *p;
        hit.magnitude *= std::clamp(speed / fullSpeed, 0.3f, 1.2f);
        shake::shakeAll(hit);
    }
}

}  // namespace content
