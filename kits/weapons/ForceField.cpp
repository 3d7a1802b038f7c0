#include "kits/weapons/ForceField.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kits/weapons/TargetTags.h"

namespace bm::weaponkit {

namespace {
constexpr float kDrag = 3.f;  // per second, of a pulled body's speed
}  // namespace

void ForceField::onEnable() {
    nextDamage_ = Time::time();
}

void ForceField::fixedUpdate() {
    const Vec3 centre = transform().position();
    const bool hurtNow = Time::time() >= nextDamage_;
    if (hurtNow) nextDamage_ = Time::time() + damageInterval;
    std::vector<const Rigidbody*> pushed;
    std::vector<const GameObject*> hurtOnce;
    moved_ = 0;
    for (Collider* c : Physics::overlapSphere(centre, radius, mask, QueryTriggerInteraction::Ignore)) {
        if (isPartOf(c->gameObject(), Owner.get())) continue;
        if (Rigidbody* body = c->attachedRigidbody();
            body && !body->isKinematic() && std::find(pushed.begin(), pushed.end(), body) == pushed.end()) {
            pushed.push_back(body);
            const Vec3 to = centre - body->transform().position();
            const float d = glm::length(to);
            const Vec3 inward = d > 1e-3f ? to / d : Vec3(0.f);
            // Strongest at the centre, nothing at the rim; the pull eases off right at the
            // centre and a drag takes the speed out, so bodies gather there instead of
            // shooting through and out the other side.
            const float reach = 1.f - std::min(d / radius, 1.f);
            const Vec3 drag = pull > 0.f ? -body->velocity() * kDrag : Vec3(0.f);
            body->addForce((inward * pull * std::min(d, 1.f) + Vec3(0.f, lift, 0.f)) * reach + drag,
                           ForceMode::Acceleration);
            ++moved_;
        }
        if (!hurtNow) continue;
        GameObject* t = taggedTarget(c->gameObject(), targetTags);
        if (!t || std::find(hurtOnce.begin(), hurtOnce.end(), t) != hurtOnce.end()) continue;
        hurtOnce.push_back(t);
        sendDamage(c->gameObject(), {Damage, Owner});
    }
}

}  // namespace bm::weaponkit
