#pragma once
// The damage message: what a damage volume, a projectile or a hit volume hands the object it
// hurts. It travels as the payload of the message named kApplyDamage (GameObject::sendMessage),
// so the kit needs no knowledge of the receiving health component; an object without a
// receiver simply ignores it.
//
// The kit's namespace is `weaponkit`: the game has its own class called `weapons` (the hero's
// button data), and the two must not meet under `using namespace bm`.
#include <string_view>

#include "engine/core/GameObject.h"

namespace bm::weaponkit {

inline constexpr std::string_view kApplyDamage{"ApplyDamage"};

struct DamageMessage {
    int Damage = 0;         // health taken away
    Ref<GameObject> Owner;  // who dealt it (may be none)
};

// Sends the message to `target`; when nothing on it receives and it belongs to a rigid body
// on another object (a collider on a child of a vehicle), the body's object gets it instead.
// Returns the number of receivers called.
int sendDamage(GameObject& target, const DamageMessage& message);

}  // namespace bm::weaponkit
