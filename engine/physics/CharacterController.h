#pragma once
// CharacterController: an upright capsule (CapsuleShapedCollider) moved only by move(), sliding along what it
// meets. It is a collider: rigid bodies bump into it, rays hit it, it enters triggers. It does not fall by
// itself; the caller adds gravity to the motion.
//
// move(motion): climbs steps up to stepOffset, walks up slopes up to slopeLimit degrees and
// is blocked by steeper ones, stops at ceilings, and keeps skinWidth metres from surfaces
// (so it never starts a move touching them). The Transform moves at once. Motions shorter
// than minMoveDistance are ignored. A disabled or inactive controller does not move (logged).
#include "engine/physics/CapsuleShapedCollider.h"

namespace bm {

class CharacterController : public CapsuleShapedCollider {
public:
    float slopeLimit = 45.f;  // degrees
    float stepOffset = 0.3f;  // metres
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;

    // Returns what the move touched (CollisionFlags bits).
    uint32_t move(Vec3 motion);
    // Velocity of the last move: distance actually moved over the frame (or step) time.
    Vec3 velocity() const { return velocity_; }
    bool isGrounded() const { return (flags_ & CollisionBelow) != 0; }
    uint32_t collisionFlags() const { return flags_; }

private:
    Vec3 velocity_{0.f};
    uint32_t flags_ = CollisionNone;
    bool moveRefusedLogged_ = false;
};

}  // namespace bm
