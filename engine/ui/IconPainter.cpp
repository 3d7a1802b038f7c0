/*
 * Paints antialiased shapes on a square picture whose coordinates run from 0 to 1 on both axes.
 * Each shape supplies a signed distance, negative inside, and one shared fill samples it at every
 * pixel centre and blends the result over what is already there, so the order of calls matters. An
 * erase request applies to the next shape and is then spent. The finished pixels go either to the
 * shared icon atlas or to a texture of their own.
 */
#include "engine/ui/IconPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/IconAtlas.h"

namespace bm {
namespace {

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // A segment of zero length is treated as a point, which avoids dividing by zero.
    const float t = length2 > 0.f ? std::clamp(glm::dot(p - a, ab) / length2, 0.f, 1.f) : 0.f;
    return glm::length(p - (a + t * ab));
}

float polygonDistance(Vec2 p, const std::vector<Vec2>& points) {
    float nearest = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 a = points[i], b = points[j];
        nearest = std::min(nearest, segmentDistance(p, a, b));
        // Each edge crossed to the right of the point flips inside, so self-overlapping areas
        // follow the even-odd rule. A horizontal edge fails the first test, which keeps the
        // division from meeting zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside ? -nearest : nearest;
}

}  // namespace

IconPainter::IconPainter(int size)
    : size_(std::max(size, 1)), pixels_(static_cast<size_t>(size_) * size_, Vec4(1.f, 1.f, 1.f, 0.f)) {}

template <class Distance>
void IconPainter::fill(Vec4 colour, Distance signedDistance) {
    const float pixel = 1.f / static_cast<float>(size_);
    const bool erase = erasing_;
    // Cleared before painting, so the request cannot reach a second shape.
    erasing_ = false;
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            const Vec2 p{(static_cast<float>(x) + 0.5f) * pixel, (static_cast<float>(y) + 0.5f) * pixel};
            // The edge is softened over one pixel: a centre half a pixel inside gets coverage 1,
            // one on the edge 0.5, and one half a pixel outside 0.
            const float coverage = std::clamp(0.5f - signedDistance(p) / pixel, 0.f, 1.f);
            if (coverage <= 0.f) continue;
            Vec4& d = pixels_[static_cast<size_t>(y) * size_ + x];
            if (erase) {
                // Erasing scales alpha alone; the stored colour stays and the given one is
                // ignored.
                d.w *= 1.f - coverage;
                continue;
            }
            const float a = colour.w * coverage;
            const float out = a + d.w * (1.f - a);
            if (out <= 0.f) continue;
            // Colours are stored without alpha multiplied in, hence the division. Red at 0.5 over
            // a clear white pixel gives red * 0.5 / 0.5, pure red with no white mixed in.
            const Vec3 rgb = (Vec3(colour) * a + Vec3(d) * d.w * (1.f - a)) / out;
            d = Vec4(rgb, out);
        }
}

IconPainter& IconPainter::disc(Vec2 c, float r, Vec4 colour) {
    fill(colour, [&](Vec2 p) { return glm::length(p - c) - r; });
    return *this;
}

IconPainter& IconPainter::ring(Vec2 c, float r, float width, Vec4 colour) {
    // The width straddles the radius: r 0.4 with width 0.1 covers 0.35 to 0.45.
    fill(colour, [&](Vec2 p) { return std::abs(glm::length(p - c) - r) - width * 0.5f; });
    return *this;
}

// Angles are in degrees, from the x axis towards increasing y, and the arc runs from the first to
// the second. The end must not be less than the start, or the span is negative and just the two
// round ends are painted.
IconPainter& IconPainter::arc(Vec2 c, float r, float width, float from, float to, Vec4 colour) {
    const float a0 = glm::radians(from), a1 = glm::radians(to);
    const Vec2 e0 = c + r * Vec2(std::cos(a0), std::sin(a0)), e1 = c + r * Vec2(std::cos(a1), std::sin(a1));
    const float span = a1 - a0;
    fill(colour, [&](Vec2 p) {
        float angle = std::atan2(p.y - c.y, p.x - c.x) - a0;
        const float turn = glm::two_pi<float>();
        // Wrapping lets an arc cross the atan2 seam: from 270 to 450 degrees, a point at 0 becomes
        // -270, then 90, which is within the span of 180.
        angle -= std::floor(angle / turn) * turn;  // 0 .. 2 pi from the start
        if (angle <= span) return std::abs(glm::length(p - c) - r) - width * 0.5f;
        return std::min(glm::length(p - e0), glm::length(p - e1)) - width * 0.5f;  // round ends
    });
    return *this;
}

IconPainter& IconPainter::line(Vec2 a, Vec2 b, float width, Vec4 colour) {
    fill(colour, [&](Vec2 p) { return segmentDistance(p, a, b) - width * 0.5f; });
    return *this;
}

IconPainter& IconPainter::polygon(std::initializer_list<Vec2> points, Vec4 colour) {
    return polygon(std::vector<Vec2>(points), colour);
}

IconPainter& IconPainter::polygon(const std::vector<Vec2>& points, Vec4 colour) {
    if (points.size() < 3) {
        // No fill runs here to spend a pending erase, so it is cleared by hand; otherwise the next
        // shape would erase.
        erasing_ = false;
        return *this;
    }
    fill(colour, [&](Vec2 p) { return polygonDistance(p, points); });
    return *this;
}

IconPainter& IconPainter::roundedBox(Vec2 from, Vec2 to, float radius, Vec4 colour) {
    const Vec2 centre = (from + to) * 0.5f, half = glm::abs(to - from) * 0.5f;
    fill(colour, [&](Vec2 p) {
        // Shrinks the box by the radius, measures to that inner box and then subtracts the radius.
        // With half sizes 0.3 and 0.2 and radius 0.1, the centre has q (-0.2, -0.1) and distance
        // -0.1 - 0.1 = -0.2, the gap to the nearest side. The radius should not exceed the smaller
        // half size.
        const Vec2 q = glm::abs(p - centre) - half + Vec2(radius);
        return glm::length(glm::max(q, Vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - radius;
    });
    return *this;
}

IconPainter& IconPainter::erase() {
    erasing_ = true;
    return *this;
}

std::vector<uint8_t> IconPainter::rgba() const {
    std::vector<uint8_t> rgba(pixels_.size() * 4);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        // Clear pixels start white (the icons' colour), so filtering does not darken edges.
        const Vec4 c = glm::clamp(pixels_[i], Vec4(0.f), Vec4(1.f));
        for (int k = 0; k < 4; ++k) rgba[i * 4 + k] = static_cast<uint8_t>(std::lround(c[k] * 255.f));
    }
    return rgba;
}

Sprite IconPainter::sprite(const std::string& name) const {
    return IconAtlas::add(size_, size_, rgba(), name);
}

std::shared_ptr<Texture> IconPainter::texture(const std::string& name) const {
    auto t = std::make_shared<Texture>(size_, size_, rgba());
    t->wrap = Texture::Wrap::Clamp;
    t->name = name;
    return t;
}

}  // namespace bm
