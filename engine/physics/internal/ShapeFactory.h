#pragma once
// Builds the Bullet shape of a collider at the object's scale. Internal to engine/physics.
#include <memory>
#include <vector>

#include "engine/physics/internal/BulletMath.h"

namespace bm {
class Collider;
}

namespace bm::detail {

struct BuiltShape {
    // Declared before the shape, which refers to them: destroyed after it.
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::unique_ptr<btCollisionShape> shape;
    Vec3 offset{0.f};  // shape centre in the object's frame, metres (the scaled collider centre)
    float volume = 0.f;
};

// Smallest extent a shape gets, in metres: bad sizes become this.
constexpr float kMinExtent = 0.001f;

// Null shape when nothing usable is left (a mesh without valid triangles). Bad sizes are
// logged once per collider through `logged`.
BuiltShape buildShape(const Collider& collider, Vec3 scale, bool& logged);

}  // namespace bm::detail
