#include "kits/weapons/DamageVolume.h"

#include "engine/physics/Collider.h"

namespace bm::weaponkit {

void DamageVolume::onTriggerEnter(Collider& other) {
    hurt(other.gameObject());
}

void DamageVolume::onCollisionEnter(const Collision& collision) {
    if (collision.gameObject) hurt(*collision.gameObject);
}

int DamageVolume::hurt(GameObject& target) const {
    if (const GameObject* owner = Owner.get())
        for (const Transform* t = &target.transform(); t; t = t->parent())
            if (&t->gameObject() == owner) return 0;
    return sendDamage(target, {Damage, Owner});
}

}  // namespace bm::weaponkit
