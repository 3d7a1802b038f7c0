#pragma once
// A half-line: where it starts and which way it goes (unit length).
#include "engine/core/Math.h"

namespace bm {

struct Ray {
    Vec3 origin{0.f};
    Vec3 direction{0.f, 0.f, 1.f};
    Ray() = default;
    Ray(Vec3 o, Vec3 d) : origin(o), direction(Vector3::normalized(d)) {}
    Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace bm
