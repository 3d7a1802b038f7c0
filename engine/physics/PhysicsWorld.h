#pragma once
// The physics world of one engine: Bullet underneath, owned by the PhysicsSystem.
//
// One fixed step (PhysicsSystem::fixedStep, after every fixedUpdate of the step):
//   1. Transforms moved by code are read (teleports, kinematic targets, moved static and
//      trigger colliders, changed shapes and scales);
//   2. Bullet steps once by dt;
//   3. body poses are written to their Transforms (parents before children);
//   4. contact and trigger pairs are compared with the previous step;
//   5. the events are dispatched (never inside the Bullet step) to every behaviour of the
//      collider's object and, when different, of its rigid body's object.
//
// Event rules:
//   - Collision events: two solid colliders touching, at least one on a non-kinematic body.
//   - Trigger events: a trigger overlapping any collider, at least one side on a rigid body
//     (kinematic or not) or being a CharacterController. Two colliders of one body never
//     meet. Per pair of colliders: enter on the first step they touch, stay on every
//     following step, exit on the first step they no longer do.
//   - A collider that leaves the world (disabled, object deactivated or destroyed) ends its
//     pairs: both sides get the exit at the next step, except sides that cannot receive it
//     (inactive objects get no callbacks) and pairs whose other collider was destroyed (there
//     is nothing left to name). Reactivated inside a trigger, it enters again.
//   - Pairs of resting bodies that fell asleep keep staying.
//
// Queries see the colliders as of the last step plus colliders added or reshaped since;
// Transforms moved by code since the last step count after syncTransforms().
#include <memory>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsTypes.h"

namespace bm {

namespace detail {
class WorldImpl;
}

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the running engine; null without an engine or a PhysicsSystem.
    static PhysicsWorld* current();

    // Steps 1-4 above; dispatchEvents() is step 5.
    void step(float dt);
    void dispatchEvents();
    void syncTransforms();

    Vec3 gravity() const;
    void setGravity(Vec3 g);
    bool queriesHitTriggers() const;
    void setQueriesHitTriggers(bool on);

    void ignoreLayerCollision(int layerA, int layerB, bool ignore);
    bool layersCollide(int layerA, int layerB) const;
    void ignoreCollision(Collider& a, Collider& b, bool ignore);
    bool collisionIgnored(const Collider& a, const Collider& b) const;

    // Direction need not be unit length; a zero or non-finite one is logged and misses.
    // maxDistance is capped at 10 km.
    bool raycast(Vec3 origin, Vec3 direction, RaycastHit* hit, float maxDistance, LayerMask mask,
                 QueryTriggerInteraction triggers);
    // Every collider on the ray, nearest first.
    std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                       QueryTriggerInteraction triggers);
    // Colliders the sphere already overlaps where it starts are not reported.
    bool sphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit* hit, float maxDistance,
                    LayerMask mask, QueryTriggerInteraction triggers);
    std::vector<Collider*> overlapSphere(Vec3 position, float radius, LayerMask mask,
                                         QueryTriggerInteraction triggers);

    // World-space triangles of every static (no rigid body), solid (not trigger) collider
    // in the world whose object's layer is in the mask: boxes exactly, spheres and capsules
    // as inscribed polyhedra (12 segments around, 6 rings), meshes as given. Faces point
    // outwards: a floor's normal, cross(b - a, c - a), points up. The order is the same on
    // every run of the same scene. For the navigation mesh builder at scene load.
    TriangleMesh staticGeometry(LayerMask mask);

    // Counts of what is in the world (tests, benchmarks).
    size_t bodyCount() const;
    size_t colliderCount() const;
    // Rays cast through the world so far: queries and vehicles' wheels.
    uint64_t raysCast() const;

    detail::WorldImpl& impl() { return *impl_; }

private:
    std::unique_ptr<detail::WorldImpl> impl_;
};

}  // namespace bm
