#pragma once
// An axis-aligned rectangle on the screen in pixels: origin top-left, y down (the draw list's
// and the pointer's frame).
#include "engine/core/Math.h"

namespace bm {

struct UiRect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vec2 size() const { return {width, height}; }
    // Edges count as inside, so a pointer on the border of two touching buttons hits one of them.
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vec4 xywh() const { return {x, y, width, height}; }
    static UiRect fromCorners(Vec2 a, Vec2 b) {
        const Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    bool operator==(const UiRect&) const = default;
};

}  // namespace bm
