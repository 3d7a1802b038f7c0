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
    void setCenter(Vec3 c) { reshape(center_, c); }
    float radius() const { return radius_; }
    void setRadius(float r) { reshape(radius_, r); }
    float height() const { return height_; }
    void setHeight(float h) { reshape(height_, h); }
    int direction() const { return direction_; }
    void setDirection(int axis) { reshape(direction_, axis < X || axis > Z ? Y : axis); }
    ColliderShape shape() const override {
        return ColliderShape::capsule(center_, radius_, height_, direction_);
    }

private:
    Vec3 center_{0.f};
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = Y;
};

}  // namespace bm
