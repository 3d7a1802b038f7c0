/*
 * Each setter stores its value before calling shapeChanged(), because a rebuild reads the fields
 * back through shape(), which packs them into a fresh ColliderShape by value.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace bm {

void CapsuleCollider::setCenter(Vec3 c) {
    center_ = c;
    shapeChanged();
}

void CapsuleCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

void CapsuleCollider::setHeight(float h) {
    height_ = h;
    shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    shapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.type = ColliderShape::Type::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.axis = direction_;
    return s;
}

}  // namespace bm
