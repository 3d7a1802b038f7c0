#pragma once
// A shot in flight: a bullet, a missile or a rocket. It moves every physics step and sweeps
// the stretch it covers with a ray first, so no wall is thin enough to slip through at any
// speed. The first collider the sweep meets (its owner's and triggers aside) stops it: the
// object hit, when it carries one of the target tags, takes `Damage`; with a blast radius
// every tagged object within it takes `blastDamage` as well, once each. An explosion effect
// is spawned where it stopped (pooled when it can be).
//
// A projectile ends when it hits or after `lifeTime`: back to the pool when it came from one,
// else destroyed. A seeking projectile turns towards its target by up to `turnRate` degrees a
// second.
#include <string>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsTypes.h"
#include "kits/weapons/DamageVolume.h"

namespace bm::weaponkit {

class Projectile : public DamageVolume {
public:
    float speed = 120.f;   // metres a second
    float lifeTime = 2.f;  // seconds of flight before it ends by itself
    float turnRate = 0.f;  // degrees a second towards `target`; 0 flies straight
    float blastRadius = 0.f;
    int blastDamage = 0;
    float pushForce = 0.f;  // impulse given to the rigid bodies it hits or blasts
    LayerMask hitMask = ~0;
    std::vector<std::string> targetTags;  // empty: everything it hits is hurt
    Ref<GameObject> explosion;            // effect template spawned where it stops
    Ref<GameObject> target;               // what a seeking projectile turns to

    // Starts a flight from where the projectile stands along `direction`.
    void launch(Vec3 direction);
    Vec3 velocity() const { return velocity_; }
    bool flying() const { return flying_; }

    void onEnable() override;
    void fixedUpdate() override;

private:
    void strike(const RaycastHit& hit, Vec3 direction);
    void stop(Vec3 at, GameObject* hit);
    void blast(Vec3 at, const GameObject* alreadyHurt);
    void end();

    Vec3 velocity_{0.f};
    float age_ = 0.f;
    bool flying_ = false;
};

// The pooled or plain copy of `original` at the muzzle, launched along `direction`, owned by
// `owner` and hurting `targetTags`. Returns the copy's projectile (null when the template has
// none, which is logged once).
Projectile* launchProjectile(const GameObject& original, Vec3 origin, Vec3 direction, GameObject* owner,
                             const std::vector<std::string>& targetTags, GameObject* target);

}  // namespace bm::weaponkit
