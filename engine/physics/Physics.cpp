/*
 * Forwards each static call to the current PhysicsWorld, looked up afresh every time. With no
 * world, setters do nothing, queries report no hit and getters return fixed fallbacks. The first
 * such call logs a warning and the rest stay quiet.
 */
#include "engine/physics/Physics.h"

#include "engine/core/EngineStartReset.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace bm {
namespace {

bool logged = false;
// The constant exists for its initialiser, which registers a callback that re-arms the warning at
// each engine start.
const bool loggedReset = resetAtEngineStart([] { logged = false; });

// Callers must test the result, since null is an expected answer here.
PhysicsWorld* world() {
    if (PhysicsWorld* w = PhysicsWorld::current()) return w;
    if (!logged) {
        logged = true;
        Log::warning("physics used without a physics world; queries miss");
    }
    return nullptr;
}

}  // namespace

Vec3 Physics::gravity() {
    PhysicsWorld* w = world();
    // The fallback equals a new world's gravity, so code that reads it before a world exists
    // computes with the usual value.
    return w ? w->gravity() : Vec3(0.f, -9.81f, 0.f);
}

void Physics::setGravity(Vec3 g) {
    // Without a world the value is dropped, not saved for a world created later.
    if (PhysicsWorld* w = world()) w->setGravity(g);
}

bool Physics::queriesHitTriggers() {
    PhysicsWorld* w = world();
    // No world reads as true, matching the documented default.
    return !w || w->queriesHitTriggers();
}

void Physics::setQueriesHitTriggers(bool on) {
    if (PhysicsWorld* w = world()) w->setQueriesHitTriggers(on);
}

bool Physics::raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* w = world();
    // The && stops at a null world, so hit then keeps whatever the caller had in it; read it only
    // after a true result.
    return w && w->raycast(origin, direction, &hit, maxDistance, mask, triggers);
}

bool Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* w = world();
    // The null hit pointer marks a yes-or-no query whose details the caller does not want.
    return w && w->raycast(origin, direction, nullptr, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::raycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                            QueryTriggerInteraction triggers) {
    PhysicsWorld* w = world();
    // A missing world and a ray that meets nothing both give an empty vector, so callers can loop
    // over the result without a check.
    return w ? w->raycastAll(origin, direction, maxDistance, mask, triggers) : std::vector<RaycastHit>{};
}

bool Physics::sphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                         LayerMask mask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = world();
    return w && w->sphereCast(origin, radius, direction, &hit, maxDistance, mask, triggers);
}

std::vector<Collider*> Physics::overlapSphere(Vec3 position, float radius, LayerMask mask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld* w = world();
    return w ? w->overlapSphere(position, radius, mask, triggers) : std::vector<Collider*>{};
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsWorld* w = world()) w->ignoreLayerCollision(a, b, ignore);
}

bool Physics::getIgnoreLayerCollision(int a, int b) {
    PhysicsWorld* w = world();
    // The world stores the question the other way round, as whether layers collide, hence the
    // negation. Without a world the answer is false: nothing is ignored.
    return w && !w->layersCollide(a, b);
}

void Physics::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    if (PhysicsWorld* w = world()) w->ignoreCollision(a, b, ignore);
}

bool Physics::getIgnoreCollision(const Collider& a, const Collider& b) {
    PhysicsWorld* w = world();
    return w && w->collisionIgnored(a, b);
}

void Physics::syncTransforms() {
    // Useful between moving a Transform and querying in the same frame, when the colliders must
    // already be at their new place.
    if (PhysicsWorld* w = world()) w->syncTransforms();
}

}  // namespace bm
