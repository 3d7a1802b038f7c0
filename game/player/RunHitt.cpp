/*
 * Passes each trigger contact to strike() with vehicle damage and the pain sound switched on, and
 * clears a felled enemy through the delayed humandead().
 */
#include "game/player/RunHitt.h"

#include "game/combat/DamageManager.h"
#include "kits/weapons/DamageMessage.h"

using namespace bm;

void RunHitt::onTriggerEnter(Collider& other) {
    if (strike(*this, other, {.damageVehicleHealth = true, .painSound = true}))
        invoke(&RunHitt::humandead, kRemovalDelay);
}

void RunHitt::damageVehicle(GameObject& vehicle) {
    auto* health = vehicle.getComponentInChildren<DamageManager>(true);
    if (!health) return;
    weaponkit::sendDamage(health->gameObject(), {Damage, Owner});
}
