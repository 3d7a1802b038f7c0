/*
 * Hands the motion to CharacterMover and keeps the resulting contact flags and velocity for the
 * getters.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/internal/CharacterMover.h"
#include "engine/physics/internal/WorldImpl.h"

namespace bm {

uint32_t CharacterController::move(Vec3 motion) {
    if (!proxy() || !detail::isFinite(motion)) {
        if (!moveRefusedLogged_) {
            moveRefusedLogged_ = true;
            Log::warning("CharacterController of " + gameObject().name() +
                         (proxy() ? " got a non-finite motion" : " is disabled or inactive") +
                         "; it does not move");
        }
        return CollisionNone;
    }
    // Velocity drops to zero but flags_ keeps the last real move's contacts, so a character
    // standing still stays grounded.
    if (glm::length(motion) < minMoveDistance) {
        velocity_ = Vec3(0.f);
        return flags_;
    }
    detail::ColliderProxy& p = *proxy();
    Vec3 moved;
    flags_ = detail::CharacterMover::move(*p.world, p, *this, motion, moved);
    const float dt = Time::deltaTime();
    // 0.1 m moved in a 0.02 s step gives 5 m/s; a zero step gives zero instead of dividing by it.
    velocity_ = dt > 0.f ? moved / dt : Vec3(0.f);
    return flags_;
}

}  // namespace bm
