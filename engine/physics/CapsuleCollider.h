#pragma once
// A capsule along one local axis. Height is end to end, caps included; a height below twice
// the radius gives a sphere. Height and centre may change at run time (a crouch): the body
// follows before the next step or query.
#include "engine/physics/Collider.h"

namespace bm {

class CapsuleCollider : public Collider {
public:
    enum Direction { X = 0, Y = 1, Z = 2 };

    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);
    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    int direction() const { return direction_; }
    void setDirection(int axis);
    ColliderShape shape() const override;

private:
    Vec3 center_{0.f};
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = Y;
};

}  // namespace bm
