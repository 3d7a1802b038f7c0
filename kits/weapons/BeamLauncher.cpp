/*
 * Resolves a beam shot instantly with a ray query: the first returned hit that is not part of the
 * owner takes the damage, push and effect, and ends the beam. The base launcher decides when a
 * shot happens and supplies its origin and direction.
 */
#include "kits/weapons/BeamLauncher.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kits/weapons/DamageMessage.h"
#include "kits/weapons/PoolSystem.h"
#include "kits/weapons/TargetTags.h"

namespace bm::weaponkit {

void BeamLauncher::fire(Vec3 origin, Vec3 direction) {
    // Assume a miss first, so lastEnd() is also right when nothing is hit.
    lastEnd_ = origin + direction * range;
    const GameObject* owner = ownerObject();
    for (const RaycastHit& hit :
         Physics::raycastAll(origin, direction, range, hitMask, QueryTriggerInteraction::Ignore)) {
        if (!hit.collider || isPartOf(hit.collider->gameObject(), owner)) continue;
        lastEnd_ = hit.point;
        GameObject& touched = hit.collider->gameObject();
        if (taggedTarget(touched, targetTags)) sendDamage(touched, {damage, const_cast<GameObject*>(owner)});
        if (hit.rigidbody && pushForce > 0.f && !hit.rigidbody->isKinematic())
            hit.rigidbody->addForceAtPosition(direction * pushForce, hit.point, ForceMode::Impulse);
        if (const GameObject* effect = hitEffect.get())
            spawnEffect(*effect, hit.point, Quaternion::lookRotation(hit.normal));
        // Stop even if the target was untagged: it blocks the beam without being hurt.
        return;
    }
}

}  // namespace bm::weaponkit
