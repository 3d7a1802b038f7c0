#include "engine/physics/internal/TransformSync.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/WorldImpl.h"

namespace bm::detail {
namespace {

bool samePose(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

void readBody(WorldImpl& world, BodyProxy& b) {
    const Transform& t = b.rb->transform();
    const Pose now = WorldImpl::poseOf(t);
    if (!isFinite(now.position) || !isFinite(now.rotation)) {
        world.logOnce(world.badPoseLogged, "the transform of " + t.gameObject().name() +
                                               " is not finite; its body stays where it was");
        return;
    }
    if (const Vec3 scale = t.lossyScale(); scale != b.lastScale) {
        b.lastScale = scale;
        for (ColliderProxy* s : b.solids) s->needsShape = true;
        world.markRebuild(b);
    }
    // Colliders on child objects may have been moved or rescaled inside the body.
    const Pose inverse = now.inverse();
    for (ColliderProxy* s : b.solids) {
        const Transform& ct = s->collider->transform();
        if (&ct == &t) continue;
        if (ct.lossyScale() != s->lastScale) {
            s->needsShape = true;
            world.markRebuild(b);
        } else if (!samePose(inverse * WorldImpl::poseOf(ct), s->lastPose)) {
            world.markRebuild(b);
        }
    }
    btRigidBody& body = *b.body;
    const bool moved = !samePose(now, b.lastPose);
    if (moved) {
        // Moved by code: a teleport, velocity kept (a kinematic body gets no push from it).
        b.lastPose = now;
        body.setCenterOfMassTransform(b.bodyTransform(now));
        body.setInterpolationWorldTransform(body.getWorldTransform());
        body.activate(true);
    }
    b.movedToTarget = b.hasMoveTarget;
    if (b.hasMoveTarget) {
        b.hasMoveTarget = false;
        body.setWorldTransform(b.bodyTransform(b.moveTarget));
        // Kinematic: Bullet derives the velocity of the move from the previous pose.
        if (!b.rb->isKinematic()) body.setInterpolationWorldTransform(body.getWorldTransform());
        body.activate(true);
    }
    if (moved || b.movedToTarget) world.bt().updateSingleAabb(&body);
}

void readFree(WorldImpl& world, ColliderProxy& p) {
    const Transform& t = p.collider->transform();
    if (t.lossyScale() != p.lastScale) world.markShape(p);
    const Pose now = WorldImpl::poseOf(t);
    if (samePose(now, p.lastPose)) return;
    if (!isFinite(now.position) || !isFinite(now.rotation)) {
        world.logOnce(world.badPoseLogged, "the transform of " + t.gameObject().name() +
                                               " is not finite; its collider stays where it was");
        return;
    }
    world.placeFree(p, now);
    if (p.role == Role::Static) world.contacts().wakePartners(p);
}

}  // namespace

void TransformSync::read(WorldImpl& world) {
    for (BodyProxy* b : world.bodiesInOrder()) readBody(world, *b);
    // Free colliders (statics, triggers, characters) only when their Transforms changed: a
    // city of static colliders costs nothing while it stands still.
    static thread_local std::vector<Transform*> changed;
    changed.clear();
    changed.swap(world.changedTransforms());
    for (Transform* t : changed) {
        t->takeChange();
        for (const auto& c : t->gameObject().components())
            if (const auto* collider = dynamic_cast<const Collider*>(c.get()))
                if (ColliderProxy* p = WorldImpl::proxyOf(*collider); p && p->object) readFree(world, *p);
    }
}

void TransformSync::write(WorldImpl& world) {
    for (BodyProxy* b : world.bodiesInOrder()) {
        btRigidBody& body = *b->body;
        // Asleep, or kinematic and not moved by the physics: the Transform is already right.
        if (!body.isActive() || (b->rb->isKinematic() && !b->movedToTarget)) continue;
        Pose pose = b->objectPose();
        if (!isFinite(pose.position) || !isFinite(pose.rotation)) {
            world.logOnce(world.badPoseLogged, "the body of " + b->rb->gameObject().name() +
                                                   " left the finite world; put back and stopped");
            body.setCenterOfMassTransform(b->bodyTransform(b->lastPose));
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            pose = b->lastPose;
        }
        Transform& t = b->rb->transform();
        t.setPositionAndRotation(pose.position, pose.rotation);
        b->lastPose = WorldImpl::poseOf(t);  // as the Transform stores it, for an exact compare
        world.bt().updateSingleAabb(&body);
        // Triggers riding on the body follow now, so queries before the next step see them.
        for (ColliderProxy* trigger : b->triggers)
            world.placeFree(*trigger, WorldImpl::poseOf(trigger->collider->transform()));
    }
}

}  // namespace bm::detail
