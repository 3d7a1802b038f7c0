/*
 * Brings a Bullet body in line with its Rigidbody and colliders. rebuild() reuses or remakes the
 * collider shapes, finds the centre of mass, joins the shapes into a compound around it and then
 * calls applySettings(), which sets mass, inertia, damping, gravity and activation and calls
 * place() when the collision group changes. applySettings() reads the compound held by the proxy,
 * so on a rebuild the new one must be in place first.
 */
#include "engine/physics/internal/BodyBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/WorldImpl.h"

namespace bm::detail {
namespace {

// Bullet damps by v *= (1 - d)^dt; the engine's drag means v *= 1 / (1 + drag * dt) per step.
float bulletDamping(float drag) {
    if (!(drag > 0.f)) return 0.f;
    const float dt = static_cast<float>(Clock::kFixedDeltaTime);
    // This solves (1 - d)^dt = 1 / (1 + drag * dt) for d. With drag 1 and a step of 0.02 s,
    // 1.02^-50 is about 0.37, so d is about 0.63.
    return std::clamp(1.f - std::pow(1.f + drag * dt, -1.f / dt), 0.f, 1.f);
}

}  // namespace

void BodyBuilder::applySettings(WorldImpl& world, BodyProxy& b) {
    const Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (rb.isKinematic()) {
        body.setMassProps(0.f, btVector3(0, 0, 0));
        // setMassProps(0) marks the body static; a kinematic body must stay in Bullet's
        // moving set to get velocities from its moves.
        flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        btVector3 inertia(0, 0, 0);
        if (b.compound->getNumChildShapes() > 0)
            b.compound->calculateLocalInertia(rb.mass(), inertia);
        else
            inertia = btVector3(1, 1, 1) * (0.1f * rb.mass());  // a 0.5 m ball
        body.setMassProps(rb.mass(), inertia);
        flags &= ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    body.setCollisionFlags(flags);
    body.updateInertiaTensor();
    const uint32_t c = rb.constraints();
    body.setLinearFactor(
        btVector3(c & FreezePositionX ? 0 : 1, c & FreezePositionY ? 0 : 1, c & FreezePositionZ ? 0 : 1));
    body.setAngularFactor(
        btVector3(c & FreezeRotationX ? 0 : 1, c & FreezeRotationY ? 0 : 1, c & FreezeRotationZ ? 0 : 1));
    body.setDamping(bulletDamping(rb.drag()), bulletDamping(rb.angularDrag()));
    if (rb.useGravity() && !rb.isKinematic()) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(toBt(world.gravity()));
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    const int group = rb.isKinematic() ? kKinematicGroup : kDynamicGroup;
    // Bullet takes the group only when a body is added, so a change of group means adding it
    // again.
    if (group != b.group || !body.isInWorld()) {
        b.group = group;
        place(world, b);
    }
    if (rb.isKinematic() || b.isChassis) {
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // setActivationState() and activate() cannot leave DISABLE_DEACTIVATION; the forced call
        // can.
        if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
}

void BodyBuilder::place(WorldImpl& world, BodyProxy& b) {
    if (b.body->isInWorld()) world.bt().removeRigidBody(b.body.get());
    world.bt().addRigidBody(b.body.get(), b.group, maskOf(b.group));
}

void BodyBuilder::rebuild(WorldImpl& world, BodyProxy& b) {
    b.needsRebuild = false;
    ++b.revision;
    const Pose object = b.objectPose();  // where the simulation has it, before the centre moves
    // Both ends of each collider offset come from Transforms; mixing in the simulated pose would
    // shift the colliders whenever the two differ.
    const Pose inverse = WorldImpl::poseOf(b.rb->transform()).inverse();
    // New shapes first: the old ones are freed only after Bullet stops using them.
    std::vector<BuiltShape> fresh;
    // Parallel to fresh and in the order of solids, which the second loop relies on.
    std::vector<ColliderProxy*> reshaped;
    float volume = 0.f;
    Vec3 weighted(0.f);
    for (ColliderProxy* s : b.solids) {
        const Transform& t = s->collider->transform();
        if (s->needsShape || !s->shape.shape) {
            s->lastScale = t.lossyScale();
            fresh.push_back(WorldImpl::shapeFor(*s));
            fresh.back().shape->setUserPointer(s);
            reshaped.push_back(s);
            s->needsShape = false;
        }
        const BuiltShape& shape = reshaped.empty() || reshaped.back() != s ? s->shape : fresh.back();
        s->lastPose = inverse * WorldImpl::poseOf(t);
        s->inBody = s->lastPose * Pose{shape.offset, Quat(1.f, 0.f, 0.f, 0.f)};
        volume += shape.volume;
        weighted += s->inBody.position * shape.volume;
    }
    const Rigidbody& rb = *b.rb;
    // A centre set by hand wins; otherwise volumes 1 at x = 0 and 3 at x = 4 give 12 / 4 = 3.
    // Without any volume it is the object's origin.
    b.com = rb.centerOfMassSet_ ? rb.centerOfMass_ : (volume > 0.f ? weighted / volume : Vec3(0.f));
    auto compound = std::make_unique<btCompoundShape>();
    size_t next = 0;
    for (ColliderProxy* s : b.solids) {
        btCollisionShape* shape =
            next < reshaped.size() && reshaped[next] == s ? fresh[next++].shape.get() : s->shape.shape.get();
        // Bullet's body origin is its centre of mass, so the children are shifted by -com.
        compound->addChildShape(Pose{s->inBody.position - b.com, s->inBody.rotation}.toBt(), shape);
    }
    b.body->setCollisionShape(compound.get());
    if (b.body->isInWorld()) world.refilter(*b.body);
    std::swap(b.compound, compound);
    // The swaps leave the old compound and shapes in locals, which die at the end of the function,
    // the compound before its shapes.
    for (size_t i = 0; i < reshaped.size(); ++i) std::swap(reshaped[i]->shape, fresh[i]);
    applySettings(world, b);
    b.body->setCenterOfMassTransform(b.bodyTransform(object));
    // For a kinematic body Bullet derives velocity from the change since this transform, so a
    // shifted centre would otherwise count as motion.
    b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
    if (b.body->isInWorld()) world.bt().updateSingleAabb(b.body.get());
}

}  // namespace bm::detail
