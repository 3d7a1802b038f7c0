#pragma once
// CharacterController: an upright capsule moved only by move(), sliding along what it meets.
// It is a collider: rigid bodies bump into it, rays hit it, it enters triggers. It does not
// fall by itself; the caller adds gravity to the motion.
//
// move(motion): climbs steps up to stepOffset, walks up slopes up to slopeLimit degrees and
// is blocked by steeper ones, stops at ceilings, and keeps skinWidth metres from surfaces
// (so it never starts a move touching them). The Transform moves at once. Motions shorter
// than minMoveDistance are ignored. A disabled or inactive controller does not move (logged).
#include "engine/physics/Collider.h"

namespace bm {

class CharacterController : public Collider {
public:
    float slopeLimit = 45.f;  // degrees
    float stepOffset = 0.3f;  // metres
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;

    Vec3 center() const { return center_; }
    void setCenter(Vec3 c) { reshape(center_, c); }
    float radius() const { return radius_; }
    void setRadius(float r) { reshape(radius_, r); }
    float height() const { return height_; }
    void setHeight(float h) { reshape(height_, h); }
    ColliderShape shape() const override { return ColliderShape::capsule(center_, radius_, height_, 1); }

    // Returns what the move touched (CollisionFlags bits).
    uint32_t move(Vec3 motion);
    // Velocity of the last move: distance actually moved over the frame (or step) time.
    Vec3 velocity() const { return velocity_; }
    bool isGrounded() const { return (flags_ & CollisionBelow) != 0; }
    uint32_t collisionFlags() const { return flags_; }

private:
    Vec3 center_{0.f};
    float radius_ = 0.5f;
    float height_ = 2.f;
    Vec3 velocity_{0.f};
    uint32_t flags_ = CollisionNone;
    bool moveRefusedLogged_ = false;
};

}  // namespace bm
