/*
 * Registers a vehicle with the physics world while it is enabled and keeps its list of wheels; the
 * simulation itself is left to WorldImpl, reached through proxy_.
 */
#include "engine/physics/RaycastVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/WorldImpl.h"

namespace bm {

// A copy keeps the settings and the torque and steer inputs, but starts with fresh wheel states
// and no proxy_, so it is not in a world until enabled.
RaycastVehicle::RaycastVehicle(const RaycastVehicle& other) : Behaviour(other), wheels(other.wheels) {
    for (Wheel& w : wheels) w.state = {};
}

RaycastVehicle::~RaycastVehicle() {
    if (proxy_) proxy_->world->removeVehicle(*this);
}

int RaycastVehicle::addWheel(const WheelSettings& settings) {
    Wheel w;
    w.settings = settings;
    wheels.push_back(w);
    return static_cast<int>(wheels.size()) - 1;
}

float RaycastVehicle::forwardSpeed() const {
    const auto* rb = getComponent<Rigidbody>();
    return rb ? glm::dot(rb->velocity(), transform().forward()) : 0.f;
}

void RaycastVehicle::onEnable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->impl().addVehicle(*this);
}

void RaycastVehicle::onDisable() {
    if (proxy_) proxy_->world->removeVehicle(*this);
}

}  // namespace bm
