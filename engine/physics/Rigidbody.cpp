/*
 * Keeps a body's settings and passes changes, forces and velocities on to its Bullet body while it
 * is in a world. proxy_ is the switch: it is null outside a world, where getters fall back on
 * stored values or the Transform and forces are dropped. Setters store the value first and then
 * tell the world with bodySettingsChanged(), so settings made before the body is live are kept.
 * The force and centre of mass methods call resolve() first, so that pending collider changes are
 * taken in.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/WorldImpl.h"

namespace bm {

using detail::toBt;
using detail::toVec;

// Velocities, proxy_ and the logged flag are left at their defaults: the copy starts at rest,
// outside any world, and can log a warning of its own.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      constraints_(other.constraints_),
      centerOfMass_(other.centerOfMass_),
      centerOfMassSet_(other.centerOfMassSet_) {}

Rigidbody::~Rigidbody() {
    if (proxy_) proxy_->world->removeBody(*this);
}

void Rigidbody::onEnable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->impl().addBody(*this);
}

void Rigidbody::onDisable() {
    if (proxy_) proxy_->world->removeBody(*this);
}

void Rigidbody::onTransformParentChanged() {
    if (proxy_) proxy_->world->bodyHierarchyChanged(*this);
}

// The first bad value of any kind uses up the one warning of this body; the flag is mutable
// because const checks report too.
void Rigidbody::reportBad(const char* what) const {
    if (badValueLogged_) return;
    badValueLogged_ = true;
    Log::warning(std::string("rigid body of ") + gameObject().name() + " got " + what);
}

bool Rigidbody::finite(Vec3 v, const char* what) const {
    if (detail::isFinite(v)) return true;
    reportBad((std::string("a non-finite ") + what + "; ignored").c_str());
    return false;
}

namespace {

// A finite value of at least `least`, or `fallback`.
float sane(float v, float least, float fallback) {
    return std::isfinite(v) && v >= least ? v : fallback;
}

}  // namespace

void Rigidbody::setMass(float kg) {
    if (!(std::isfinite(kg) && kg > 0.f)) {
        reportBad("a mass that is not a positive number; using 1 kg");
        kg = 1.f;
    }
    mass_ = kg;
    if (proxy_) proxy_->world->bodySettingsChanged(*this);
}

void Rigidbody::setDrag(float drag) {
    // Negative or non-finite drag becomes 0, which means no damping.
    drag_ = sane(drag, 0.f, 0.f);
    if (proxy_) proxy_->world->bodySettingsChanged(*this);
}

void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = sane(drag, 0.f, 0.f);
    if (proxy_) proxy_->world->bodySettingsChanged(*this);
}

void Rigidbody::setUseGravity(bool on) {
    useGravity_ = on;
    if (proxy_) proxy_->world->bodySettingsChanged(*this);
}

void Rigidbody::setIsKinematic(bool on) {
    if (on == isKinematic_) return;
    isKinematic_ = on;
    if (proxy_) proxy_->world->bodySettingsChanged(*this);
}

void Rigidbody::setConstraints(uint32_t c) {
    constraints_ = c & FreezeAll;
    if (proxy_) proxy_->world->bodySettingsChanged(*this);
}

Vec3 Rigidbody::velocity() const {
    return proxy_ ? toVec(proxy_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(Vec3 v) {
    if (!finite(v, "velocity")) v = Vec3(0.f);
    velocity_ = v;
    if (!proxy_) return;
    btRigidBody& body = *proxy_->body;
    // The linear factor is 0 on frozen axes: with FreezePositionX, (3, 1, 0) is set as (0, 1, 0).
    body.setLinearVelocity(toBt(v) * body.getLinearFactor());
    // A sleeping body is not simulated, so without this the new velocity would have no effect
    // until something else woke it.
    body.activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
    return proxy_ ? toVec(proxy_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    if (!finite(w, "angular velocity")) w = Vec3(0.f);
    angularVelocity_ = w;
    if (!proxy_) return;
    btRigidBody& body = *proxy_->body;
    body.setAngularVelocity(toBt(w) * body.getAngularFactor());
    body.activate(true);
}

Vec3 Rigidbody::getPointVelocity(Vec3 p) const {
    if (proxy_) {
        const btRigidBody& body = *proxy_->body;
        // Bullet wants the point as a world-space offset from the centre of mass, despite the name
        // of the call.
        return toVec(body.getVelocityInLocalPoint(toBt(p) - body.getCenterOfMassPosition()));
    }
    // The same rule by hand: velocity plus spin cross arm. A spin of (0, 2, 0) at an arm of (1, 0,
    // 0) adds (0, 0, -2).
    return velocity_ + glm::cross(angularVelocity_, p - worldCenterOfMass());
}

Vec3 Rigidbody::centerOfMass() const {
    if (!proxy_) return centerOfMass_;
    proxy_->world->resolve();
    return proxy_->com;
}

void Rigidbody::setCenterOfMass(Vec3 local) {
    if (!finite(local, "centre of mass")) return;
    centerOfMass_ = local;
    centerOfMassSet_ = true;
    if (proxy_) proxy_->world->bodySettingsChanged(*this, true);
}

void Rigidbody::resetCenterOfMass() {
    // The stored offset stays, but with the flag off BodyBuilder::rebuild() no longer reads it and
    // weighs the colliders by volume instead.
    centerOfMassSet_ = false;
    if (proxy_) proxy_->world->bodySettingsChanged(*this, true);
}

Vec3 Rigidbody::worldCenterOfMass() const {
    if (proxy_) {
        proxy_->world->resolve();
        return toVec(proxy_->body->getCenterOfMassPosition());
    }
    return transform().position() + transform().rotation() * centerOfMass_;
}

// Force and Acceleration add to a total that Bullet integrates over the next step; Impulse and
// VelocityChange alter the velocity at once. Kinematic bodies are moved by their Transform or move
// target, so forces on them are dropped.
void Rigidbody::addForce(Vec3 f, ForceMode mode) {
    if (!proxy_ || isKinematic_ || !finite(f, "force")) return;
    proxy_->world->resolve();  // colliders added this frame set the inertia
    btRigidBody& body = *proxy_->body;
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(toBt(f));
            break;
        case ForceMode::Acceleration:
            // Bullet divides force by mass, so multiplying cancels it: 3 m/s^2 on 2 kg is applied
            // as 6 N.
            body.applyCentralForce(toBt(f * mass_));
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(toBt(f));
            break;
        case ForceMode::VelocityChange:
            // setLinearVelocity() does not apply the linear factor itself, so frozen axes are
            // masked here.
            body.setLinearVelocity(body.getLinearVelocity() + toBt(f) * body.getLinearFactor());
            break;
    }
    body.activate(true);
}

void Rigidbody::addRelativeForce(Vec3 f, ForceMode mode) {
    addForce(rotation() * f, mode);
}

void Rigidbody::addTorque(Vec3 t, ForceMode mode) {
    if (!proxy_ || isKinematic_ || !finite(t, "torque")) return;
    proxy_->world->resolve();  // colliders added this frame set the inertia
    btRigidBody& body = *proxy_->body;
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(toBt(t));
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(toBt(t));
            break;
        case ForceMode::Acceleration: {
            // The torque that gives this angular acceleration: world inertia times it.
            const btMatrix3x3& r = body.getWorldTransform().getBasis();
            // scaled() multiplies the columns of r by the local inertia, so the product is R * I *
            // transpose(R), the inertia in world axes.
            const btMatrix3x3 inertia = r.scaled(body.getLocalInertia()) * r.transpose();
            body.applyTorque(inertia * toBt(t));
            break;
        }
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + toBt(t) * body.getAngularFactor());
            break;
    }
    body.activate(true);
}

void Rigidbody::addRelativeTorque(Vec3 t, ForceMode mode) {
    addTorque(rotation() * t, mode);
}

void Rigidbody::addForceAtPosition(Vec3 f, Vec3 p, ForceMode mode) {
    if (!proxy_ || isKinematic_ || !finite(f, "force") || !finite(p, "force position")) return;
    proxy_->world->resolve();  // colliders added this frame set the inertia
    btRigidBody& body = *proxy_->body;
    const btVector3 arm = toBt(p) - body.getCenterOfMassPosition();
    // These two modes give the change itself, so the mass is multiplied in to cancel Bullet's
    // division; the spin still depends on the inertia.
    const bool massless = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const btVector3 force = toBt(massless ? f * mass_ : f);
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        body.applyForce(force, arm);
    else
        body.applyImpulse(force, arm);
    body.activate(true);
}

void Rigidbody::movePosition(Vec3 p) {
    if (!finite(p, "position")) return;
    if (!proxy_) {
        transform().setPosition(p);
        return;
    }
    detail::BodyProxy& b = *proxy_;
    // Seeding the target with the current pose keeps the rotation when only a position is given; a
    // target rotation already set by moveRotation() is kept too.
    if (!b.hasMoveTarget) b.moveTarget = {position(), rotation()};
    b.moveTarget.position = p;
    b.hasMoveTarget = true;
}

void Rigidbody::moveRotation(Quat q) {
    if (!detail::isFinite(q)) {
        reportBad("a non-finite rotation; ignored");
        return;
    }
    if (!proxy_) {
        transform().setRotation(q);
        return;
    }
    detail::BodyProxy& b = *proxy_;
    if (!b.hasMoveTarget) b.moveTarget = {position(), rotation()};
    b.moveTarget.rotation = glm::normalize(q);
    b.hasMoveTarget = true;
}

Vec3 Rigidbody::position() const {
    return proxy_ ? proxy_->objectPose().position : transform().position();
}

Quat Rigidbody::rotation() const {
    return proxy_ ? proxy_->objectPose().rotation : transform().rotation();
}

void Rigidbody::sleep() {
    if (!proxy_) return;
    btRigidBody& body = *proxy_->body;
    // Cleared so that the body does not carry on with its old motion when it is woken.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setActivationState(ISLAND_SLEEPING);  // refused by kinematic bodies and chassis, which never sleep
}

void Rigidbody::wakeUp() {
    if (proxy_) proxy_->body->activate(true);
}

bool Rigidbody::isSleeping() const {
    return proxy_ && !proxy_->body->isActive();
}

}  // namespace bm
