/*
 * Flies a shot step by step and settles what happens where it stops. launchProjectile obtains a
 * copy, fills in owner, tags and target, and calls launch; fixedUpdate then ages, steers, sweeps
 * and moves it until a hit leads through strike to stop, which deals the damage, the blast and the
 * explosion. A hit and old age both finish in end. The update does nothing until launch sets
 * flying_, so a copy that is merely switched on stays put.
 */
#include "kits/weapons/Projectile.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kits/weapons/PoolSystem.h"
#include "kits/weapons/PooledEffect.h"
#include "kits/weapons/TargetTags.h"

namespace bm::weaponkit {

void Projectile::onEnable() {
    // A pooled copy comes back here for every shot: nothing of the last flight stays.
    flying_ = false;
    age_ = 0.f;
    velocity_ = Vec3(0.f);
}

// The direction may have any length; one of 1e-6 or less gives no heading, so the shot flies along
// its own forward axis instead.
void Projectile::launch(Vec3 direction) {
    const float length = glm::length(direction);
    const Vec3 unit = length > 1e-6f ? direction / length : transform().forward();
    velocity_ = unit * speed;
    transform().setForward(unit);
    age_ = 0.f;
    flying_ = true;
}

void Projectile::fixedUpdate() {
    if (!flying_) return;
    const float dt = Time::deltaTime();
    age_ += dt;
    // Old age goes straight to end, past stop, so a shot that times out spawns no explosion and
    // does no blast.
    if (age_ >= lifeTime) {
        end();
        return;
    }
    if (turnRate > 0.f)
        if (const GameObject* t = target.get(); t && t->activeInHierarchy()) {
            // Aims 1 m above the target's origin.
            const Vec3 to = t->transform().position() + Vec3(0.f, 1.f, 0.f) - transform().position();
            if (glm::length(to) > 1e-3f) {
                const Vec3 now = glm::normalize(velocity_), want = glm::normalize(to);
                const float angle = std::acos(std::clamp(glm::dot(now, want), -1.f, 1.f));
                // The share of the remaining angle covered in this step: at 90 degrees a second
                // and 0.02 s the shot may turn 1.8 degrees, so with 18 to go it blends 0.1 of the
                // way. The floor on the angle keeps the division finite when the shot is already
                // on course.
                const float step = std::min(1.f, turnRate * kDeg2Rad * dt / std::max(angle, 1e-4f));
                velocity_ = glm::normalize(glm::mix(now, want, step)) * speed;
            }
        }
    const Vec3 from = transform().position();
    const float distance = speed * dt;
    // With no stretch to cover there is nothing to sweep, and a speed of 0 leaves here before the
    // division below.
    if (distance <= 0.f) return;
    const Vec3 direction = velocity_ / speed;
    // The whole stretch of this step is swept before the projectile moves along it. The
    // nearest hit is enough unless it is the owner's own (a shot leaving his body): only then
    // are all the hits along the stretch looked at.
    RaycastHit nearest;
    if (Physics::raycast(from, direction, nearest, distance, hitMask, QueryTriggerInteraction::Ignore)) {
        if (nearest.collider && !isPartOf(nearest.collider->gameObject(), Owner.get())) {
            strike(nearest, direction);
            return;
        }
        for (const RaycastHit& hit :
             Physics::raycastAll(from, direction, distance, hitMask, QueryTriggerInteraction::Ignore)) {
            if (!hit.collider || isPartOf(hit.collider->gameObject(), Owner.get())) continue;
            strike(hit, direction);
            return;
        }
    }
    transform().setPositionAndRotation(from + direction * distance, Quaternion::lookRotation(direction));
}

void Projectile::strike(const RaycastHit& hit, Vec3 direction) {
    if (hit.rigidbody && pushForce > 0.f && !hit.rigidbody->isKinematic())
        hit.rigidbody->addForceAtPosition(direction * pushForce, hit.point, ForceMode::Impulse);
    stop(hit.point, &hit.collider->gameObject());
}

void Projectile::stop(Vec3 at, GameObject* hit) {
    flying_ = false;
    transform().setPosition(at);
    GameObject* hurtTarget = hit ? taggedTarget(*hit, targetTags) : nullptr;
    if (hurtTarget) hurt(*hit);
    // The target just hurt is passed on, so a direct hit is not followed by blast damage to the
    // same object.
    if (blastRadius > 0.f) blast(at, hurtTarget);
    if (const GameObject* effect = explosion.get()) spawnEffect(*effect, at, transform().rotation());
    end();
}

void Projectile::blast(Vec3 at, const GameObject* alreadyHurt) {
    // Holds tagged objects, not colliders: a car caught by three of its colliders is damaged and
    // pushed once. Without a direct target the first entry is null and matches nothing, as t is
    // checked for null first.
    std::vector<const GameObject*> hurtOnce{alreadyHurt};
    for (Collider* c : Physics::overlapSphere(at, blastRadius, hitMask, QueryTriggerInteraction::Ignore)) {
        GameObject* t = taggedTarget(c->gameObject(), targetTags);
        if (!t || isPartOf(*t, Owner.get()) ||
            std::find(hurtOnce.begin(), hurtOnce.end(), t) != hurtOnce.end())
            continue;
        hurtOnce.push_back(t);
        sendDamage(c->gameObject(), {blastDamage, Owner});
        if (Rigidbody* body = c->attachedRigidbody(); body && pushForce > 0.f && !body->isKinematic()) {
            const Vec3 away = body->transform().position() - at;
            if (glm::length(away) > 1e-3f)
                body->addForce(glm::normalize(away) * pushForce, ForceMode::Impulse);
        }
    }
}

void Projectile::end() {
    flying_ = false;
    if (auto* pooled = getComponent<PooledEffect>())
        pooled->finish();
    else
        destroy(gameObject());
}

Projectile* launchProjectile(const GameObject& original, Vec3 origin, Vec3 direction, GameObject* owner,
                             const std::vector<std::string>& targetTags, GameObject* target) {
    GameObject& copy = spawnEffect(original, origin, Quaternion::lookRotation(direction));
    auto* shot = copy.getComponent<Projectile>();
    if (!shot) {
        static bool reported = false;
        if (!reported) {
            reported = true;
            Log::warning(original.name() + " is fired as a projectile but has none; the copy is dropped");
        }
        destroy(copy);
        return nullptr;
    }
    // Set before launch starts the flight; on a reused copy these overwrite what the last shot
    // left.
    shot->Owner = owner;
    shot->targetTags = targetTags;
    shot->target = target;
    shot->launch(direction);
    return shot;
}

}  // namespace bm::weaponkit
