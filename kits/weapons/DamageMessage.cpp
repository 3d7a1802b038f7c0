/*
 * Delivers damage to an object, trying its collider's rigid body object only when nobody on the
 * first received it, so one call never hurts both.
 */
#include "kits/weapons/DamageMessage.h"

#include <any>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace bm::weaponkit {

int sendDamage(GameObject& target, const DamageMessage& message) {
    const std::any payload = message;
    const int received = target.sendMessage(kApplyDamage, payload);
    if (received > 0) return received;
    const Collider* collider = target.getComponent<Collider>();
    const Rigidbody* body = collider ? collider->attachedRigidbody() : nullptr;
    // A body on the target itself was already asked.
    if (!body || &body->gameObject() == &target) return 0;
    return body->gameObject().sendMessage(kApplyDamage, payload);
}

}  // namespace bm::weaponkit
