#pragma once
// A volume that hurts what it touches: on every contact it starts (a solid collider) or every
// collider that enters it (a trigger), it sends the damage message with its `Owner` and
// `Damage` to the object touched. Its owner and the owner's own parts are never hurt by it.
//
// The base of the kit's projectiles and beams and of the game's hit volumes, which read
// `Owner` and `Damage` and may replace what a touch does by overriding the callbacks.
#include "engine/core/GameObject.h"
#include "kits/weapons/DamageMessage.h"

namespace bm::weaponkit {

class DamageVolume : public Behaviour {
public:
    Ref<GameObject> Owner;
    int Damage = 20;

    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

    // Sends the message unless `target` is the owner or part of it; returns the receivers.
    int hurt(GameObject& target) const;
};

}  // namespace bm::weaponkit
