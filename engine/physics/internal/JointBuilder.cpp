/*
 * Keeps one Bullet constraint in step with the component that describes it. refresh looks up both
 * body proxies and compares them and their revisions with what the constraint was built from,
 * rebuilding only on a mismatch; drop serves both as the way out when a body is gone and as the
 * first step of a rebuild. The joint's pose in the connected object is captured at the first build
 * and stored on the component, so later rebuilds reuse it instead of taking whatever pose the
 * bodies have by then.
 */
#include "engine/physics/internal/JointBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/WorldImpl.h"

namespace bm::detail {
namespace {

// Bullet twists a cone about the frame's x axis and turns a hinge about its z axis.
Quat frameRotation(const CharacterJoint& j) {
    // Normalizing a zero axis would give NaN, so a near-zero one becomes straight down.
    const Vec3 axis = glm::length(j.axis) > 1e-6f ? glm::normalize(j.axis) : Vec3(0.f, -1.f, 0.f);
    const Vec3 bulletAxis = j.kind == CharacterJoint::Kind::Hinge ? Vec3(0.f, 0.f, 1.f) : Vec3(1.f, 0.f, 0.f);
    return Quaternion::fromToRotation(bulletAxis, axis);
}

// A frame in an object's frame, as Bullet wants it: relative to the body's centre of mass.
btTransform inBody(const Pose& frame, const BodyProxy& body) {
    return Pose{frame.position - body.com, frame.rotation}.toBt();
}

}  // namespace

void JointBuilder::drop(WorldImpl& world, JointProxy& p) {
    // The world holds only a raw pointer, so the constraint leaves it before the reset frees it.
    if (p.constraint) world.bt().removeConstraint(p.constraint.get());
    p.constraint.reset();
    p.a = p.b = nullptr;
}

void JointBuilder::refresh(WorldImpl& world, JointProxy& p) {
    CharacterJoint& j = *p.joint;
    Rigidbody* own = j.getComponent<Rigidbody>();
    Rigidbody* other = j.connectedBody.get();
    BodyProxy* a = own ? WorldImpl::proxyOf(*own) : nullptr;
    BodyProxy* b = other ? WorldImpl::proxyOf(*other) : nullptr;
    if (!a || !b || a == b || a->world != &world || b->world != &world) {
        drop(world, p);
        return;
    }
    const bool current =
        p.constraint && p.a == a && p.b == b && p.revisionA == a->revision && p.revisionB == b->revision;
    if (!current) {
        // The recorded bodies or revisions still differ after this return, so a later refresh
        // tries again.
        if (a->needsRebuild || b->needsRebuild) return;  // built once the bodies are
        drop(world, p);
        const Pose jointInA{j.anchor, frameRotation(j)};
        if (!j.restCaught_) {
            // From the own object's frame to the world, then into the other's: unrotated at unit
            // scale, own at x = 5, other at x = 3 and anchor x = 1 give 5 + 1 - 3 = 3.
            const Pose rest = WorldImpl::poseOf(other->transform()).inverse() *
                              WorldImpl::poseOf(own->transform()) * jointInA;
            j.restPosition_ = rest.position;
            j.restRotation_ = rest.rotation;
            j.restCaught_ = true;
        }
        const Pose jointInB{j.restPosition_, j.restRotation_};
        const btTransform frameA = inBody(jointInA, *a);
        const btTransform frameB = inBody(jointInB, *b);
        if (j.kind == CharacterJoint::Kind::Hinge) {
            auto hinge = std::make_unique<btHingeConstraint>(*a->body, *b->body, frameA, frameB);
            hinge->setLimit(glm::radians(j.lowLimit), glm::radians(j.highLimit));
            p.constraint = std::move(hinge);
        } else {
            auto cone = std::make_unique<btConeTwistConstraint>(*a->body, *b->body, frameA, frameB);
            cone->setLimit(glm::radians(j.swingLimit), glm::radians(j.swingLimit),
                           glm::radians(j.twistLimit));
            p.constraint = std::move(cone);
        }
        world.bt().addConstraint(p.constraint.get(), true);  // the joined bodies never collide
        p.a = a;
        p.b = b;
        p.revisionA = a->revision;
        p.revisionB = b->revision;
    }
    // Also reached when nothing was rebuilt, so a change of the kinematic flags alone takes
    // effect.
    p.constraint->setEnabled(!(own->isKinematic() && other->isKinematic()));
}

}  // namespace bm::detail
