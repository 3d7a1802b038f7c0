#include "engine/physics/internal/WorldQueries.h"

#include <algorithm>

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
    if (const ColliderProxy* p = WorldImpl::colliderAt(object, -1)) return filter.accepts(*p);
    if (object->getUserIndex() == kBodyObject)
        for (const ColliderProxy* s : WorldImpl::bodyOf(object)->solids)
            if (filter.accepts(*s)) return true;
    return false;
}

int childOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

struct RayCallback : btCollisionWorld::RayResultCallback {
    struct Hit {
        ColliderProxy* collider;
        float fraction;
        Vec3 normal;
    };
    const QueryFilter& filter;
    bool all;
    std::vector<Hit> hits;  // all hits, or the nearest one

    RayCallback(const QueryFilter& f, bool allHits) : filter(f), all(allHits) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return mayReport(proxy, filter); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderProxy* p = WorldImpl::colliderAt(r.m_collisionObject, childOf(r.m_localShapeInfo));
        if (!p || !filter.accepts(*p)) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const Hit hit{p, r.m_hitFraction, Vector3::normalized(toVec(n))};
        if (all) {
            hits.push_back(hit);
            m_collisionObject = r.m_collisionObject;
            return m_closestHitFraction;
        }
        hits.assign(1, hit);
        m_collisionObject = r.m_collisionObject;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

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
        if (cp.getDistance() > 0.f) return 0.f;
        const bool probeIsA = w0->getCollisionObject() == probe;
        ColliderProxy* other = WorldImpl::colliderOf(probeIsA ? w1 : w0);
        if (!other || !filter.accepts(*other)) return 0.f;
        if (std::find(found.begin(), found.end(), other->collider) == found.end()) found.push_back(other->collider);
        // Bullet's normal points from B to A: towards the probe when the probe is A.
        const Vec3 out = toVec(cp.m_normalWorldOnB) * (probeIsA ? 1.f : -1.f);
        penetrations.push_back({out, -cp.getDistance()});
        return 0.f;
    }
};

}  // namespace

bool QueryFilter::accepts(const ColliderProxy& p) const {
    if (!WorldImpl::passesQuery(p, mask, triggers)) return false;
    if (skipDynamicBodies && p.body && !p.body->rb->isKinematic()) return false;
    if (skipBody && (p.body == skipBody || !p.world->layersCollide(layer, p.collider->gameObject().layer())))
        return false;
    return !self || (&p != self && self->world->interact(*self, p));
}

RaycastHit WorldQueries::toHit(const ColliderProxy& p, Vec3 point, Vec3 normal, float distance) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = p.collider;
    hit.rigidbody = p.body ? p.body->rb : nullptr;
    hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &p.collider->transform();
    return hit;
}

bool WorldQueries::raycast(WorldImpl& world, Vec3 from, Vec3 to, const QueryFilter& filter, RaycastHit* hit) {
    RayCallback cb(filter, false);
    world.bt().rayTest(toBt(from), toBt(to), cb);
    if (cb.hits.empty()) return false;
    const auto& h = cb.hits.front();
    if (hit) *hit = toHit(*h.collider, from + (to - from) * h.fraction, h.normal, glm::length(to - from) * h.fraction);
    return true;
}

std::vector<RaycastHit> WorldQueries::raycastAll(WorldImpl& world, Vec3 from, Vec3 to, const QueryFilter& filter) {
    RayCallback cb(filter, true);
    world.bt().rayTest(toBt(from), toBt(to), cb);
    std::stable_sort(cb.hits.begin(), cb.hits.end(), [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    std::vector<RaycastHit> out;
    const float length = glm::length(to - from);
    for (const auto& h : cb.hits) out.push_back(toHit(*h.collider, from + (to - from) * h.fraction, h.normal, length * h.fraction));
    return out;
}

SweepResult WorldQueries::sweep(WorldImpl& world, const btConvexShape& shape, const Pose& from, Vec3 to,
                                const QueryFilter& filter) {
    SweepCallback cb(filter);
    world.bt().convexSweepTest(&shape, from.toBt(), Pose{to, from.rotation}.toBt(), cb, 0.f);
    return cb.result;
}

std::vector<Collider*> WorldQueries::overlap(WorldImpl& world, const btCollisionShape& shape, const Pose& at,
                                             const QueryFilter& filter) {
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(at.toBt());
    ContactCallback cb(filter, &probe);
    world.bt().contactTest(&probe, cb);
    return cb.found;
}

std::vector<WorldQueries::Penetration> WorldQueries::penetrations(WorldImpl& world, btCollisionObject& object,
                                                                  const QueryFilter& filter) {
    ContactCallback cb(filter, &object);
    world.bt().contactTest(&object, cb);
    return cb.penetrations;
}

}  // namespace bm::detail
