#pragma once
// The engine system that owns the physics world: after the fixedUpdate() calls of each
// fixed step it steps the world once and dispatches the trigger and collision callbacks.
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace bm {

class PhysicsSystem : public EngineSystem {
public:
    static constexpr SystemSlot kSlot = SystemSlot::Physics;
    void fixedStep(double dt) override;
    PhysicsWorld& world() { return world_; }

private:
    PhysicsWorld world_;
};

}  // namespace bm
