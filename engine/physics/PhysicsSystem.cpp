/*
 * Callbacks run only after the world has finished its step.
 */
#include "engine/physics/PhysicsSystem.h"

namespace bm {

void PhysicsSystem::fixedStep(double dt) {
    world_.step(static_cast<float>(dt));
    world_.dispatchEvents();
}

}  // namespace bm
