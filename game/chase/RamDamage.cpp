/*
 * Turns a hard enough hit by the vehicle the hero drives into health loss, looking up both the
 * driver and the health at their roots.
 */
#include "game/chase/RamDamage.h"

#include "engine/core/Clock.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/combat/DamageManager.h"
#include "game/vehicles/AIVehicle.h"

using namespace bm;

void RamDamage::onCollisionEnter(const Collision& collision) {
    if (!collision.gameObject) return;
    const auto* driver = collision.gameObject->transform().root().gameObject().getComponent<AIVehicle>();
    if (!driver || driver->vehicleStatus != VehicleStatus::Player) return;
    const float speed = glm::length(collision.relativeVelocity);
    if (speed < minimumSpeed || Time::time() - lastHit_ < cooldown) return;
    auto* health = transform().root().gameObject().getComponent<DamageManager>();
    if (!health) return;
    lastHit_ = Time::time();
    // The cast drops the fraction: 12.5 m/s at 5 health per m/s is 62.5, so 62 is taken.
    health->ApplyDamage(static_cast<int>(speed * damagePerSpeed));
}
