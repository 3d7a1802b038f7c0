/*
 * Converts a finger's offset into a limited knob position and stretched axis values.
 */
#include "kits/touch/JoystickGeometry.h"

#include <algorithm>

namespace bm::touch {

Vec2 JoystickGeometry::knob(Vec2 offset) const {
    const float length = glm::length(offset);
    if (radius <= 0.f) return Vec2(0.f);
    return length > radius ? offset * (radius / length) : offset;
}

Vec2 JoystickGeometry::axes(Vec2 offset) const {
    if (radius <= 0.f) return Vec2(0.f);
    const Vec2 k = knob(offset) / radius;  // within the unit circle
    const float length = glm::length(k);
    const float dz = std::clamp(deadZone, 0.f, 0.99f);
    // Also catches a centred finger, whose zero length would be divided by below.
    if (length <= dz) return Vec2(0.f);
    // With dead zone 0.1, length 0.55 gives 0.45 / 0.9 = 0.5.
    const float stretched = (length - dz) / (1.f - dz);
    const Vec2 v = k * (stretched / length);
    return {v.x, -v.y};
}

}  // namespace bm::touch
