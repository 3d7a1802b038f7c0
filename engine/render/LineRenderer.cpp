/*
 * Keeps the line's points and, on collect, measures the line in one pass, gives each point its
 * width, colour and u in a second, and hands them to collectRibbon.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Ribbon.h"

namespace bm {

void LineRenderer::setPositionCount(int count) {
    if (count < 0) count = 0;
    // Growing from 2 points to 4 makes points 2 and 3 copies of point 1, so the added stretch has
    // no length until they are set.
    const Vec3 fill = positions_.empty() ? Vec3(0.f) : positions_.back();
    positions_.resize(static_cast<size_t>(count), fill);
}

void LineRenderer::setPosition(int index, Vec3 p) {
    if (index >= 0 && index < positionCount()) positions_[index] = p;
}

Vec3 LineRenderer::getPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[index] : Vec3(0.f);
}

std::vector<Vec3> LineRenderer::worldPositions() const {
    std::vector<Vec3> out = positions_;
    if (!useWorldSpace)
        for (Vec3& p : out) p = transform().transformPoint(p);
    // The first point is repeated to close the loop. With two points that would only run back over
    // the same segment.
    if (loop && out.size() > 2) out.push_back(out.front());
    return out;
}

void LineRenderer::collect(FrameCollector& out, const CameraView&) {
    const std::vector<Vec3> world = worldPositions();
    if (world.size() < 2) return;
    float total = 0.f;
    for (size_t i = 1; i < world.size(); ++i) total += glm::length(world[i] - world[i - 1]);
    std::vector<RibbonPoint> points;
    points.reserve(world.size());
    float along = 0.f;
    for (size_t i = 0; i < world.size(); ++i) {
        if (i > 0) along += glm::length(world[i] - world[i - 1]);
        // Progress goes by length, not by index: points at 0, 1 and 4 along a line get t = 0, 0.25
        // and 1. When all points coincide, t stays 0 instead of dividing by zero.
        const float t = total > 0.f ? along / total : 0.f;
        const float width = Mathf::lerp(startWidth, endWidth, t);
        const float u = textureMode == LineTextureMode::Tile ? along / std::max(startWidth, 1e-3f) : t;
        points.push_back({world[i], width, glm::mix(startColor, endColor, t), u});
    }
    collectRibbon(out, *this, points);
}

}  // namespace bm
