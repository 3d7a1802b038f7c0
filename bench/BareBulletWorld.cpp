/*
 * Rebuilds the solid part of a physics world as plain rigid bodies in a separate Bullet world. The
 * constructor makes one pass over the source's collision objects and takes a snapshot; later
 * changes to the source's poses or velocities are not followed. Shapes are shared rather than
 * copied, so the source's shapes must outlive this world. Two parallel lists tie each copy to its
 * original for lookup.
 */
#include "bench/BareBulletWorld.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/WorldImpl.h"

namespace bm {

BareBulletWorld::BareBulletWorld(PhysicsWorld& source)
    : world_(std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &config_)) {
    btDiscreteDynamicsWorld& from = source.impl().bt();
    world_->setGravity(from.getGravity());
    // The same setting ours has: static objects' boxes are refreshed only when they move.
    world_->setForceUpdateAllAabbs(false);
    const btCollisionObjectArray& objects = from.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject& o = *objects[i];
        if (o.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) continue;  // a trigger
        const btRigidBody* rb = btRigidBody::upcast(&o);
        // Bullet stores the inverse: 0.5 gives a mass of 2, while 0, or an object that is no rigid
        // body, gives mass 0.
        const btScalar mass = rb && rb->getInvMass() > 0 ? 1 / rb->getInvMass() : 0;
        btVector3 inertia(0, 0, 0);
        if (mass > 0) o.getCollisionShape()->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(
            mass, nullptr, const_cast<btCollisionShape*>(o.getCollisionShape()), inertia);
        // There is no motion state to supply a pose, so it has to be set here.
        info.m_startWorldTransform = o.getWorldTransform();
        auto copy = std::make_unique<btRigidBody>(info);
        copy->setCollisionFlags(o.getCollisionFlags() & (btCollisionObject::CF_STATIC_OBJECT |
                                                         btCollisionObject::CF_KINEMATIC_OBJECT));
        if (rb) {
            copy->setLinearVelocity(rb->getLinearVelocity());
            copy->setAngularVelocity(rb->getAngularVelocity());
            copy->setLinearFactor(rb->getLinearFactor());
            copy->setAngularFactor(rb->getAngularFactor());
        }
        const btBroadphaseProxy* handle = o.getBroadphaseHandle();
        world_->addRigidBody(copy.get(), handle->m_collisionFilterGroup, handle->m_collisionFilterMask);
        // Adding a body can change its activation state (Bullet puts static ones to sleep), so the
        // source's state is copied afterwards.
        copy->forceActivationState(o.getActivationState());
        bodies_.push_back(std::move(copy));
        sources_.push_back(&o);
    }
}

btRigidBody* BareBulletWorld::copyOf(const btCollisionObject* source) const {
    for (size_t i = 0; i < sources_.size(); ++i)
        if (sources_[i] == source) return bodies_[i].get();
    return nullptr;
}

BareBulletWorld::~BareBulletWorld() {
    // Bodies are destroyed before the world, being declared after it, so they must leave it first
    // or its destructor would touch freed objects.
    for (auto& b : bodies_) world_->removeRigidBody(b.get());
}

}  // namespace bm
