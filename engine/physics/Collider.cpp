/*
 * Keeps the physics world informed about one collider. Settings live here, and changes reach the
 * world through proxy_, which is null while the collider is outside it; setters then only store.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/WorldImpl.h"

namespace bm {

Collider::Collider(const Collider& other)
    : Behaviour(other), isTrigger_(other.isTrigger_), material_(other.material_) {}

Collider::~Collider() {
    if (proxy_) proxy_->world->removeCollider(*this);
}

void Collider::setIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (proxy_) proxy_->world->colliderRoleChanged(*this);
}

void Collider::setMaterial(PhysicMaterial material) {
    material_ = material;
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!proxy_) return nullptr;
    proxy_->world->resolve();
    return proxy_->body ? proxy_->body->rb : nullptr;
}

void Collider::onEnable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->impl().addCollider(*this);
}

void Collider::onDisable() {
    if (proxy_) proxy_->world->removeCollider(*this);
}

void Collider::onDestroy() {
    // Goes through the current world rather than proxy_, which may already be gone if the collider
    // was disabled first.
    if (PhysicsWorld* w = PhysicsWorld::current()) w->impl().forgetIgnored(instanceId());
}

void Collider::onTransformParentChanged() {
    // A new parent can put a different Rigidbody, or none, above this collider.
    if (proxy_) proxy_->world->colliderRoleChanged(*this);
}

void Collider::shapeChanged() {
    if (proxy_) proxy_->world->colliderShapeChanged(*this);
}

}  // namespace bm
