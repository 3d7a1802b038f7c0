/*
 * Ties the joint's time in the physics world to its enabled state: onEnable() registers it with
 * the current world, and onDisable() or the destructor removes it through the proxy. A copy starts
 * with a null proxy_, so it is registered on its own.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/WorldImpl.h"

namespace bm {

// A copy joins its own bodies (instantiate re-points connectedBody) and keeps the rest pose.
CharacterJoint::CharacterJoint(const CharacterJoint& other)
    : Behaviour(other),
      connectedBody(other.connectedBody),
      kind(other.kind),
      anchor(other.anchor),
      axis(other.axis),
      swingLimit(other.swingLimit),
      twistLimit(other.twistLimit),
      lowLimit(other.lowLimit),
      highLimit(other.highLimit),
      restCaught_(other.restCaught_),
      restPosition_(other.restPosition_),
      restRotation_(other.restRotation_) {}

CharacterJoint::~CharacterJoint() {
    if (proxy_) proxy_->world->removeJoint(*this);
}

bool CharacterJoint::isJoined() const {
    // A proxy alone is not enough: the joint can be registered while its constraint is not built.
    return proxy_ && proxy_->constraint;
}

void CharacterJoint::onEnable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->impl().addJoint(*this);
}

void CharacterJoint::onDisable() {
    if (proxy_) proxy_->world->removeJoint(*this);
}

}  // namespace bm
