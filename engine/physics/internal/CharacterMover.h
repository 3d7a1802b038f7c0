#pragma once
// The sweep-and-slide behind CharacterController::move(). Internal to engine/physics.
#include "engine/core/Math.h"

namespace bm {
class CharacterController;
}

namespace bm::detail {

class WorldImpl;
struct ColliderProxy;

struct CharacterMover {
    // Moves the controller's capsule by `motion` (world metres) and its Transform with it.
    // Returns CollisionFlags bits; `moved` is the displacement actually made.
    static uint32_t move(WorldImpl& world, ColliderProxy& proxy, const CharacterController& controller,
                         Vec3 motion, Vec3& moved);
};

}  // namespace bm::detail
