#pragma once
// The capsule a CapsuleCollider and a CharacterController share, defined once. Height is end to
// end, caps included; a height below twice the radius gives a sphere. Centre, radius and height
// may change at run time (a crouch): the body follows before the next step or query.
//
// It is a base only: finding a CapsuleCollider never finds a CharacterController.
#include "engine/physics/Collider.h"

namespace bm {

class CapsuleShapedCollider : public Collider {
public:
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c) { reshape(center_, c); }
    float radius() const { return radius_; }
    void setRadius(float r) { reshape(radius_, r); }
    float height() const { return height_; }
    void setHeight(float h) { reshape(height_, h); }
    ColliderShape shape() const override { return ColliderShape::capsule(center_, radius_, height_, axis()); }

protected:
    CapsuleShapedCollider() = default;
    CapsuleShapedCollider(const CapsuleShapedCollider&) = default;
    // The local axis the capsule runs along: 0 = x, 1 = y (upright), 2 = z.
    virtual int axis() const { return 1; }

private:
    Vec3 center_{0.f};
    float radius_ = 0.5f;
    float height_ = 2.f;
};

}  // namespace bm
