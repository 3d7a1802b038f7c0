/*
 * Answers ray, sweep and overlap questions against the Bullet world and turns Bullet's results
 * into colliders, bodies and hit records. Bullet's broadphase proposes objects, mayReport drops
 * those the filter rules out, and a callback then filters again per collider, because one compound
 * body can hold accepted and rejected ones. Rays take a path of their own through rayShape, either
 * walking the broadphase or running over a list that gather filled earlier. Nothing here calls
 * resolve(), so colliders and shapes must be up to date before a query starts. The callbacks keep
 * references to the filter, which must outlive the query.
 */
#include "engine/physics/internal/WorldQueries.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/WorldImpl.h"

namespace bm::detail {
namespace {

// Broadphase test shared by every callback: a compound body passes when any of its
// colliders could.
bool mayReport(const btBroadphaseProxy* proxy, const QueryFilter& filter) {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // With child index -1 the lookup finds a collider only when the object stands for a single
    // one, and that collider's answer is final. Otherwise the object may be a body, whose solids
    // are tried in turn.
    if (const ColliderProxy* p = WorldImpl::colliderAt(object, -1)) return filter.accepts(*p);
    if (object->getUserIndex() == kBodyObject)
        for (const ColliderProxy* s : WorldImpl::bodyOf(object)->solids)
            if (filter.accepts(*s)) return true;
    // An object that is neither a known collider nor a body with an accepted solid is dropped
    // here, before the costly shape test.
    return false;
}

// Bullet passes a compound child's index in the triangle field. Without shape info the result is
// -1, which colliderAt takes as no child chosen.
int childOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

struct RayCallback : btCollisionWorld::RayResultCallback {
    struct Hit {
        ColliderProxy* collider;
        float fraction;
        Vec3 normal;
    };
    const QueryFilter& filter;
    // False keeps the nearest hit and shortens the ray as hits arrive; true collects hits at full
    // length.
    bool all;
    std::vector<Hit> hits;  // all hits, or the nearest one

    RayCallback(const QueryFilter& f, bool allHits) : filter(f), all(allHits) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return mayReport(proxy, filter); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderProxy* p = WorldImpl::colliderAt(r.m_collisionObject, childOf(r.m_localShapeInfo));
        // Handing back the unchanged fraction leaves the ray at its present length, so a rejected
        // collider cannot hide an accepted one behind it.
        if (!p || !filter.accepts(*p)) return m_closestHitFraction;
        // Bullet may give the normal in the object's own space; rotating it by the object's basis
        // brings it to world space.
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const Hit hit{p, r.m_hitFraction, Vector3::normalized(toVec(n))};
        if (all) {
            hits.push_back(hit);
            m_collisionObject = r.m_collisionObject;
            // The fraction stays as it was, so objects behind this hit are still tested.
            return m_closestHitFraction;
        }
        // Replaces the previous hit without comparing. This relies on callers offering no hit
        // beyond m_closestHitFraction, which rayShape checks for boxes and Bullet for its own
        // shapes.
        hits.assign(1, hit);
        m_collisionObject = r.m_collisionObject;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

// Bullet tests a ray against a box with its general convex cast (GJK), several times the
// cost of the slab test. Boxes are most of a city, so they get the exact test here; other
// shapes go to Bullet. A ray starting inside a box does not hit it, as with Bullet's shapes.
bool rayBox(const btBoxShape& box, const btTransform& frame, const btVector3& from, const btVector3& to,
            btScalar& fraction, btVector3& normal) {
    // Working in the box's own frame turns its faces into three pairs of axis-aligned planes. d
    // spans the whole ray, so the t values below are fractions from 0 at the start to 1 at the
    // end.
    const btTransform inverse = frame.inverse();
    const btVector3 o = inverse * from;
    const btVector3 d = inverse * to - o;
    // The margin is part of the box's real size, so the half extents have to include it.
    const btVector3 h = box.getHalfExtentsWithMargin();
    btScalar enter = 0, leave = 1;
    int axis = -1;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        inside = inside && o[i] > -h[i] && o[i] < h[i];
        // A ray parallel to this pair of faces would divide by nearly zero. It misses if it starts
        // outside them; otherwise this axis sets no limit.
        if (btFabs(d[i]) < SIMD_EPSILON) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        // Fractions at which the ray crosses the two planes. With h = 1, o = -3 and d = 4 they are
        // 0.5 and 1: the ray enters halfway and reaches the far face at its end.
        btScalar t0 = (-h[i] - o[i]) / d[i], t1 = (h[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        // The latest entry over the three axes is where the ray meets the box, and its axis tells
        // which face was hit.
        if (t0 > enter) {
            enter = t0;
            axis = i;
        }
        leave = std::min(leave, t1);
        // The ray left one pair of faces before entering another. This also rejects a box behind
        // the start (leave below 0) and one past the end (enter above 1).
        if (enter > leave) return false;
    }
    // No axis is recorded when no face is entered after the start, as for a ray that begins
    // exactly on the surface and heads inwards. That counts as no hit, too.
    if (inside || axis < 0) return false;
    btVector3 local(0, 0, 0);
    // The normal faces against the ray: moving towards +x hits the -x face, so the normal is -1 on
    // x.
    local[axis] = d[axis] > 0 ? -1 : 1;
    fraction = enter;
    normal = frame.getBasis() * local;
    return true;
}

// Reports a compound child's hits under the child's index, like Bullet's own compound test.
struct ChildRayAdder : btCollisionWorld::RayResultCallback {
    btCollisionWorld::RayResultCallback& user;
    int child;
    ChildRayAdder(btCollisionWorld::RayResultCallback& u, int c) : user(u), child(c) {
        // Starting from the user's current fraction lets Bullet skip hits on this child that lie
        // beyond one already found.
        m_closestHitFraction = u.m_closestHitFraction;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Overwrites whatever index Bullet set, such as a triangle number inside a mesh child,
        // which childOf would otherwise read as a child index. The info lives on the stack, so the
        // user callback must not keep the pointer.
        btCollisionWorld::LocalShapeInfo info{-1, child};
        r.m_localShapeInfo = &info;
        // The user decides whether the hit counts; copying its fraction back keeps both callbacks
        // at the same ray length.
        m_closestHitFraction = user.addSingleResult(r, normalInWorldSpace);
        return m_closestHitFraction;
    }
};

// Tests the ray against one shape placed at frame. child is -1 for an object's own shape and the
// child's index inside a compound; for nested compounds it is the index in the innermost one.
void rayShape(btCollisionObject* object, const btCollisionShape& shape, const btTransform& frame,
              const btVector3& from, const btVector3& to, int child,
              btCollisionWorld::RayResultCallback& result) {
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        btScalar fraction;
        btVector3 normal;
        if (rayBox(static_cast<const btBoxShape&>(shape), frame, from, to, fraction, normal) &&
            fraction <= result.m_closestHitFraction) {
            btCollisionWorld::LocalShapeInfo info{-1, child};
            // A shape that is not a compound child gets no shape info, so childOf returns -1 for
            // it.
            btCollisionWorld::LocalRayResult r(object, child >= 0 ? &info : nullptr, normal, fraction);
            result.addSingleResult(r, true);
        }
        return;
    }
    if (shape.getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        // Children share the same result, so a near hit on one child shortens the ray for the
        // next.
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            rayShape(object, *compound.getChildShape(i), frame * compound.getChildTransform(i), from, to, i,
                     result);
        return;
    }
    const btTransform a(btMatrix3x3::getIdentity(), from), b(btMatrix3x3::getIdentity(), to);
    // Outside a compound the result goes to Bullet directly, keeping the shape info that Bullet
    // supplies.
    if (child < 0) {
        btCollisionWorld::rayTestSingle(a, b, object, &shape, frame, result);
        return;
    }
    ChildRayAdder adder(result, child);
    btCollisionWorld::rayTestSingle(a, b, object, &shape, frame, adder);
}

// Walks the broadphase along the ray and tests each candidate the filter lets through.
struct RayTraversal : btBroadphaseRayCallback {
    btVector3 from, to;
    btCollisionWorld::RayResultCallback& result;

    RayTraversal(const btVector3& a, const btVector3& b, btCollisionWorld::RayResultCallback& r)
        : from(a), to(b), result(r) {
        btVector3 dir = to - from;
        // The direction becomes a unit vector and m_lambda_max the ray's length, so box tests
        // measure in world units. The two ends must differ, or this divides by zero; both users of
        // the struct check that first.
        m_lambda_max = dir.length();
        dir /= m_lambda_max;
        for (int i = 0; i < 3; ++i) {
            // A large number takes the place of 1/0 for an axis the ray does not move along.
            m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? BT_LARGE_FLOAT : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0 ? 1u : 0u;
        }
    }
    bool process(const btBroadphaseProxy* proxy) override {
        // Nothing can be nearer than a hit at fraction 0, so further candidates are not tested.
        if (result.m_closestHitFraction == btScalar(0)) return false;
        if (!result.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) return true;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        rayShape(object, *object->getCollisionShape(), object->getWorldTransform(), from, to, -1, result);
        return true;
    }
};

// A ray of no length reports nothing and is not counted in raysCast.
void castRay(WorldImpl& world, Vec3 from, Vec3 to, btCollisionWorld::RayResultCallback& result) {
    if (from == to) return;
    ++world.raysCast;
    RayTraversal traversal(toBt(from), toBt(to), result);
    world.bt().getBroadphase()->rayTest(traversal.from, traversal.to, traversal);
}

// The candidates a ray's box walk would reach, tested as the walk tests them: the ray against
// each object's broadphase box first, then against its shape.
void castRayAmong(const RayCandidates& candidates, Vec3 from, Vec3 to,
                  btCollisionWorld::RayResultCallback& result) {
    // Used here for its precomputed direction, signs and length; its process() is not called, so
    // the object-level filter is not applied again.
    RayTraversal traversal(toBt(from), toBt(to), result);
    for (btCollisionObject* object : candidates.objects) {
        if (result.m_closestHitFraction == btScalar(0)) return;
        // The box is read now, not at gather time, so a listed object that has moved is tested
        // where it is. The pointers themselves must still be alive: colliderRemovals() tells a
        // holder of the list when colliders have left the world.
        const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        btScalar enter = 0;
        btVector3 bounds[2] = {proxy->m_aabbMin, proxy->m_aabbMax};
        if (!btRayAabb2(traversal.from, traversal.m_rayDirectionInverse, traversal.m_signs, bounds, enter, 0,
                        traversal.m_lambda_max))
            continue;
        rayShape(object, *object->getCollisionShape(), object->getWorldTransform(), traversal.from,
                 traversal.to, -1, result);
    }
}

// Expects a callback run in nearest mode, where the first hit is the sole one. The fraction scales
// the whole segment: from x = 2 to x = 10, a fraction of 0.25 gives the point x = 4 at distance 2.
// A null hit asks just for yes or no.
bool nearestHit(const RayCallback& cb, Vec3 from, Vec3 to, RaycastHit* hit) {
    if (cb.hits.empty()) return false;
    const auto& h = cb.hits.front();
    if (hit)
        *hit = WorldQueries::toHit(*h.collider, from + (to - from) * h.fraction, h.normal,
                                   glm::length(to - from) * h.fraction);
    return true;
}

struct GatherCallback : btBroadphaseAabbCallback {
    const QueryFilter& filter;
    RayCandidates& out;
    GatherCallback(const QueryFilter& f, RayCandidates& o) : filter(f), out(o) {}
    bool process(const btBroadphaseProxy* proxy) override {
        if (mayReport(proxy, filter))
            out.objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        // Returning true asks the broadphase to go on, since the list needs every candidate in the
        // box.
        return true;
    }
};

// Keeps the nearest accepted hit of a moving convex shape. If nothing is hit, result stays as it
// was constructed.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    const QueryFilter& filter;
    SweepResult result;

    explicit SweepCallback(const QueryFilter& f) : filter(f) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return mayReport(proxy, filter); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        ColliderProxy* p = WorldImpl::colliderAt(r.m_hitCollisionObject, childOf(r.m_localShapeInfo));
        // A hit at the very start means the shape began inside: such colliders do not count.
        if (!p || !filter.accepts(*p) || r.m_hitFraction <= 0.f) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Bullet delivers a sweep's hit point in world space despite the field's name, so it is
        // copied without a transform.
        result = {true, r.m_hitFraction, toVec(r.m_hitPointLocal), Vector3::normalized(toVec(n)), p};
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

struct ContactCallback : btCollisionWorld::ContactResultCallback {
    const QueryFilter& filter;
    const btCollisionObject* probe;
    std::vector<Collider*> found;
    std::vector<WorldQueries::Penetration> penetrations;

    ContactCallback(const QueryFilter& f, const btCollisionObject* p) : filter(f), probe(p) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return mayReport(proxy, filter); }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet also reports points where the shapes are merely close. A positive distance is a
        // gap; exactly touching, at 0, still counts.
        if (cp.getDistance() > 0.f) return 0.f;
        // Bullet may put the probe on either side of the pair, so the other collider and the
        // normal's sign depend on this.
        const bool probeIsA = w0->getCollisionObject() == probe;
        ColliderProxy* other = WorldImpl::colliderOf(probeIsA ? w1 : w0);
        if (!other || !filter.accepts(*other)) return 0.f;
        // One collider can yield several contact points. It is listed once in found, while each
        // point adds its own entry to penetrations.
        if (std::find(found.begin(), found.end(), other->collider) == found.end())
            found.push_back(other->collider);
        // Bullet's normal points from B to A: towards the probe when the probe is A.
        const Vec3 out = toVec(cp.m_normalWorldOnB) * (probeIsA ? 1.f : -1.f);
        // Depth is stored as a positive number: a contact distance of -0.02 becomes a depth of
        // 0.02, along a direction that leads the probe out.
        penetrations.push_back({out, -cp.getDistance()});
        return 0.f;
    }
};

}  // namespace

// The conditions add up: a collider must pass each one that is set. It is called per collider,
// also for the children of a compound body.
bool QueryFilter::accepts(const ColliderProxy& p) const {
    if (!WorldImpl::passesQuery(p, mask, triggers)) return false;
    if (skipDynamicBodies && p.body && !p.body->rb->isKinematic()) return false;
    // layer matters only together with skipBody: it stands in for the skipped body's layer when
    // checking the collision matrix.
    if (skipBody && (p.body == skipBody || !p.world->layersCollide(layer, p.collider->gameObject().layer())))
        return false;
    // With self set, the query sees what that collider would interact with in the world, apart
    // from itself.
    return !self || (&p != self && self->world->interact(*self, p));
}

RaycastHit WorldQueries::toHit(const ColliderProxy& p, Vec3 point, Vec3 normal, float distance) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = p.collider;
    hit.rigidbody = p.body ? p.body->rb : nullptr;
    // A collider that belongs to a body reports the body's transform, not its own, so hits on
    // different parts of one body share a transform.
    hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &p.collider->transform();
    return hit;
}

bool WorldQueries::raycast(WorldImpl& world, Vec3 from, Vec3 to, const QueryFilter& filter, RaycastHit* hit) {
    RayCallback cb(filter, false);
    castRay(world, from, to, cb);
    return nearestHit(cb, from, to, hit);
}

// Points on the faces count as inside.
bool RayCandidates::contains(const btVector3& p) const {
    return p.x() >= min.x() && p.y() >= min.y() && p.z() >= min.z() && p.x() <= max.x() && p.y() <= max.y() &&
           p.z() <= max.z();
}

void WorldQueries::gather(WorldImpl& world, const btVector3& min, const btVector3& max,
                          const QueryFilter& filter, RayCandidates& out) {
    // The box is stored with the list because raycastAmong needs it to tell whether a ray is
    // covered.
    out.min = min;
    out.max = max;
    out.objects.clear();
    GatherCallback callback(filter, out);
    world.bt().getBroadphase()->aabbTest(min, max, callback);
}

bool WorldQueries::raycastAmong(WorldImpl& world, const RayCandidates& candidates, Vec3 from, Vec3 to,
                                const QueryFilter& filter, RaycastHit* hit) {
    // A box is convex, so a ray with both ends inside lies wholly inside, and the list covers it.
    // Otherwise objects outside the list could be hit, and the full walk is needed. The filter
    // should accept nothing that the gathering filter refused, since such objects are not in the
    // list.
    if (!candidates.contains(toBt(from)) || !candidates.contains(toBt(to)))
        return raycast(world, from, to, filter, hit);
    RayCallback cb(filter, false);
    if (from != to) {
        // This path bypasses castRay, so it counts the ray itself; the fallback above is counted
        // there.
        ++world.raysCast;
        castRayAmong(candidates, from, to, cb);
    }
    return nearestHit(cb, from, to, hit);
}

std::vector<RaycastHit> WorldQueries::raycastAll(WorldImpl& world, Vec3 from, Vec3 to,
                                                 const QueryFilter& filter) {
    RayCallback cb(filter, true);
    castRay(world, from, to, cb);
    // Hits arrive in the order the broadphase visits objects, not by distance. Equal fractions
    // keep their arrival order.
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    std::vector<RaycastHit> out;
    const float length = glm::length(to - from);
    for (const auto& h : cb.hits)
        out.push_back(toHit(*h.collider, from + (to - from) * h.fraction, h.normal, length * h.fraction));
    return out;
}

SweepResult WorldQueries::sweep(WorldImpl& world, const btConvexShape& shape, const Pose& from, Vec3 to,
                                const QueryFilter& filter) {
    SweepCallback cb(filter);
    // The shape keeps its starting rotation and moves in a straight line. The last argument allows
    // no penetration.
    world.bt().convexSweepTest(&shape, from.toBt(), Pose{to, from.rotation}.toBt(), cb, 0.f);
    return cb.result;
}

std::vector<Collider*> WorldQueries::overlap(WorldImpl& world, const btCollisionShape& shape, const Pose& at,
                                             const QueryFilter& filter) {
    // The probe is a temporary object that is never added to the world; it lends the shape a pose
    // for the contact test.
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(at.toBt());
    ContactCallback cb(filter, &probe);
    world.bt().contactTest(&probe, cb);
    return cb.found;
}

// Tests the object with its own shape at its current transform, so the caller must place it first.
// The result has one entry per contact point, not per collider.
std::vector<WorldQueries::Penetration> WorldQueries::penetrations(WorldImpl& world, btCollisionObject& object,
                                                                  const QueryFilter& filter) {
    ContactCallback cb(filter, &object);
    world.bt().contactTest(&object, cb);
    return cb.penetrations;
}

}  // namespace bm::detail
