/*
 * Answers ray, sphere and overlap queries about the physics world and forwards stepping, gravity
 * and collision filters to a WorldImpl that holds the state. The queries share a path: resolve()
 * comes first, the input is checked, and WorldQueries does the test with the layer mask and a
 * trigger flag worked out by triggersFor(). Bad input gives a miss or an empty list, not an error.
 * The caller runs step() and then dispatchEvents(), since events are kept out of the step itself.
 */
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/internal/StaticGeometry.h"
#include "engine/physics/internal/WorldImpl.h"
#include "engine/physics/internal/WorldQueries.h"

namespace bm {
namespace {

// Also makes an infinite maxDistance usable: std::min(infinity, 10000) gives 10000, so the end
// point of the ray stays finite.
constexpr float kMaxQueryDistance = 10000.f;

}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<detail::WorldImpl>()) {}

// Defined here because unique_ptr needs the complete WorldImpl to delete it; the header only
// declares the class.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::current() {
    Engine* engine = Engine::tryCurrent();
    if (!engine) return nullptr;
    auto* system = engine->system<PhysicsSystem>();
    return system ? &system->world() : nullptr;
}

void PhysicsWorld::step(float dt) {
    impl_->step(dt);
}
void PhysicsWorld::dispatchEvents() {
    impl_->dispatchEvents();
}
void PhysicsWorld::syncTransforms() {
    impl_->readTransforms();
}

Vec3 PhysicsWorld::gravity() const {
    return impl_->gravity();
}
void PhysicsWorld::setGravity(Vec3 g) {
    impl_->setGravity(g);
}
bool PhysicsWorld::queriesHitTriggers() const {
    return impl_->queriesHitTriggers;
}
void PhysicsWorld::setQueriesHitTriggers(bool on) {
    impl_->queriesHitTriggers = on;
}

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
    impl_->setLayersCollide(a, b, !ignore);
}
bool PhysicsWorld::layersCollide(int a, int b) const {
    return impl_->layersCollide(a, b);
}
void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    impl_->setIgnored(a, b, ignore);
}
bool PhysicsWorld::collisionIgnored(const Collider& a, const Collider& b) const {
    return impl_->ignored(a.instanceId(), b.instanceId());
}

namespace {

// A usable ray: unit direction and a length; false (logged once) for bad input, and for a
// negative length, which reaches nothing.
bool prepare(detail::WorldImpl& world, Vec3 origin, Vec3 direction, float maxDistance, Vec3& unit,
             float& length) {
    const float d = glm::length(direction);
    // The negated comparison also rejects a NaN length, which d <= 1e-12f would let through.
    if (!detail::isFinite(origin) || !detail::isFinite(direction) || !(d > 1e-12f) ||
        std::isnan(maxDistance)) {
        // The flag is shared by rays, sphere casts and overlap tests, so the first bad query of
        // any kind uses up the message.
        world.logOnce(world.badQueryLogged,
                      "a physics query got a zero or non-finite origin, direction or distance");
        return false;
    }
    if (maxDistance < 0.f) return false;
    // Direction (0, 0, 5) with maxDistance 20000 leaves here as unit (0, 0, 1) and length 10000.
    unit = direction / d;
    length = std::min(maxDistance, kMaxQueryDistance);
    return true;
}

// Collide forces triggers in, UseGlobal follows the world's setting, and any other value leaves
// them out.
bool triggersFor(const detail::WorldImpl& world, QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && world.queriesHitTriggers);
}

}  // namespace

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, RaycastHit* hit, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers) {
    // Must come first, so that colliders added or reshaped since the last step are found.
    impl_->resolve();
    Vec3 unit;
    float length;
    // unit and length stay unset when prepare() fails, so nothing may read them before this check.
    if (!prepare(*impl_, origin, direction, maxDistance, unit, length)) return false;
    return detail::WorldQueries::raycast(*impl_, origin, origin + unit * length,
                                         {mask, triggersFor(*impl_, triggers)}, hit);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 LayerMask mask, QueryTriggerInteraction triggers) {
    impl_->resolve();
    Vec3 unit;
    float length;
    if (!prepare(*impl_, origin, direction, maxDistance, unit, length)) return {};
    return detail::WorldQueries::raycastAll(*impl_, origin, origin + unit * length,
                                            {mask, triggersFor(*impl_, triggers)});
}

bool PhysicsWorld::sphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit* hit, float maxDistance,
                              LayerMask mask, QueryTriggerInteraction triggers) {
    impl_->resolve();
    Vec3 unit;
    float length;
    if (!prepare(*impl_, origin, direction, maxDistance, unit, length)) return false;
    if (!(radius > 0.f) || !std::isfinite(radius)) {
        impl_->logOnce(impl_->badQueryLogged, "a sphere cast got a zero or non-finite radius");
        return false;
    }
    const btSphereShape sphere(radius);
    // A sphere looks the same in every rotation, so the identity is enough.
    const detail::SweepResult r =
        detail::WorldQueries::sweep(*impl_, sphere, {origin, Quat(1.f, 0.f, 0.f, 0.f)},
                                    origin + unit * length, {mask, triggersFor(*impl_, triggers)});
    if (!r.hit) return false;
    // The sweep reports a fraction of the path: 0.25 of a 40 m cast is a hit distance of 10 m. hit
    // may be null when only the yes or no matters, and is left untouched on a miss.
    if (hit) *hit = detail::WorldQueries::toHit(*r.collider, r.point, r.normal, r.fraction * length);
    return true;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 position, float radius, LayerMask mask,
                                                   QueryTriggerInteraction triggers) {
    impl_->resolve();
    if (!detail::isFinite(position) || !(radius > 0.f) || !std::isfinite(radius)) {
        impl_->logOnce(impl_->badQueryLogged, "an overlap test got a non-finite position or a bad radius");
        return {};
    }
    const btSphereShape sphere(radius);
    return detail::WorldQueries::overlap(*impl_, sphere, {position, Quat(1.f, 0.f, 0.f, 0.f)},
                                         {mask, triggersFor(*impl_, triggers)});
}

// The output follows the order in which WorldImpl keeps its colliders, so that order has to be
// repeatable for the mesh to be.
TriangleMesh PhysicsWorld::staticGeometry(LayerMask mask) {
    impl_->resolve();
    TriangleMesh out;
    for (const auto& p : impl_->colliders())
        if (p->role == detail::Role::Static && mask.contains(p->collider->gameObject().layer()))
            detail::StaticGeometry::append(*p, out);
    return out;
}

size_t PhysicsWorld::bodyCount() const {
    return impl_->bodies().size();
}
size_t PhysicsWorld::colliderCount() const {
    return impl_->colliders().size();
}
uint64_t PhysicsWorld::raysCast() const {
    return impl_->raysCast;
}

}  // namespace bm
