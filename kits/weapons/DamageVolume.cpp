/*
 * Routes trigger and collision contacts alike into one check that spares the owner and its parts,
 * then sends the damage and returns the receiver count.
 */
#include "kits/weapons/DamageVolume.h"

#include "engine/physics/Collider.h"
#include "kits/weapons/TargetTags.h"

namespace bm::weaponkit {

void DamageVolume::onTriggerEnter(Collider& other) {
    hurt(other.gameObject());
}

void DamageVolume::onCollisionEnter(const Collision& collision) {
    if (collision.gameObject) hurt(*collision.gameObject);
}

int DamageVolume::hurt(GameObject& target) const {
    if (isPartOf(target, Owner.get())) return 0;
    return sendDamage(target, {Damage, Owner});
}

}  // namespace bm::weaponkit
