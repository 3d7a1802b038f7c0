#include "engine/physics/internal/CollisionFilter.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/WorldImpl.h"

namespace bm::detail {
namespace {

void clearContacts(btBroadphasePair& pair) {
    if (!pair.m_algorithm) return;
    btManifoldArray manifolds;
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
}

// Free pairs: the layer matrix and ignored pairs are read every step, so changes apply at
// once; a pair turned off loses its contacts so the solver does not push on stale ones.
// Trigger pairs are tested for overlap alone and never reach the contact narrowphase.
void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    ColliderProxy* c0 = WorldImpl::colliderAt(o0, -1);
    ColliderProxy* c1 = WorldImpl::colliderAt(o1, -1);
    if (c0 && c1 && !c0->world->interact(*c0, *c1)) {
        clearContacts(pair);
        return;
    }
    ColliderProxy* trigger = c0 && c0->role == Role::Trigger   ? c0
                             : c1 && c1->role == Role::Trigger ? c1
                                                               : nullptr;
    if (trigger) {
        if (!dispatcher.needsCollision(o0, o1)) return;
        if (collectTriggerOverlaps(*o0, *o1, trigger->world->triggerOverlaps())) {
            clearContacts(pair);  // what an earlier role left behind
            return;
        }
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

bool childPair(const btCollisionShape* a, const btCollisionShape* b) {
    auto* pa = static_cast<const ColliderProxy*>(a->getUserPointer());
    auto* pb = static_cast<const ColliderProxy*>(b->getUserPointer());
    return !pa || !pb || pa->world->interact(*pa, *pb);
}

const PhysicMaterial& materialOf(const btCollisionObjectWrapper* w) {
    static const PhysicMaterial fallback;
    const ColliderProxy* p = WorldImpl::colliderOf(w);
    return p ? p->collider->material() : fallback;
}

// Touching colliders use the average of their frictions and bouncinesses (Bullet would
// multiply them, so a bouncy ball would never bounce on a floor that is not).
bool contactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                  const btCollisionObjectWrapper* w1, int, int) {
    const PhysicMaterial& m0 = materialOf(w0);
    const PhysicMaterial& m1 = materialOf(w1);
    cp.m_combinedFriction = 0.5f * (m0.friction + m1.friction);
    cp.m_combinedRestitution = 0.5f * (m0.bounciness + m1.bounciness);
    return true;
}

}  // namespace

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
        return false;
    const BodyProxy* ba = WorldImpl::bodyOf(static_cast<const btCollisionObject*>(a->m_clientObject));
    const BodyProxy* bb = WorldImpl::bodyOf(static_cast<const btCollisionObject*>(b->m_clientObject));
    return !ba || ba != bb;
}

void CollisionFilter::install(btCollisionDispatcher& dispatcher) {
    dispatcher.setNearCallback(nearCallback);
    gCompoundChildShapePairCallback = childPair;
    gCompoundCompoundChildShapePairCallback = childPair;
    gContactAddedCallback = contactAdded;
}

}  // namespace bm::detail
