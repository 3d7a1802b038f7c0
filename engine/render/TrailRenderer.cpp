/*
 * Records where a moving object has been and turns those points into a ribbon for each camera
 * view. lateUpdate() drops expired points and adds new ones at the back, so the deque stays
 * ordered by age and collect() can walk it from tail to head.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Clock.h"
#include "engine/render/Ribbon.h"

namespace bm {

Vec3 TrailRenderer::getPosition(int index) const {
    return index >= 0 && index < positionCount() ? points_[index].position : Vec3(0.f);
}

void TrailRenderer::onEnable() {
    Renderer::onEnable();
    // A trail that was switched off does not draw a streak from where it was.
    points_.clear();
}

// The oldest point is at the front, so the loop can stop at the first one still young enough.
void TrailRenderer::expire(double now) {
    while (!points_.empty() && now - points_.front().born >= time) points_.pop_front();
}

void TrailRenderer::lateUpdate() {
    const double now = Time::time();
    expire(now);
    if (!emitting) return;
    const Vec3 p = transform().position();
    if (points_.empty() || glm::length(p - points_.back().position) >= minVertexDistance)
        points_.push_back({p, now});
}

void TrailRenderer::collect(FrameCollector& out, const CameraView&) {
    // Also keeps the division by time below from dividing by zero.
    if (time <= 0.f) return;
    const double now = Time::time();
    std::vector<RibbonPoint> points;
    auto add = [&](Vec3 position, double age) {
        const float t = Mathf::clamp01(static_cast<float>(age) / time);  // 0 at the head, 1 at the tail
        points.push_back(
            {position, Mathf::lerp(startWidth, endWidth, t), glm::mix(startColor, endColor, t), t});
    };
    for (const Point& p : points_) add(p.position, now - p.born);
    // The head follows the object between dropped points, so the ribbon reaches it before it has
    // moved minVertexDistance.
    if (emitting) add(transform().position(), 0.0);
    collectRibbon(out, *this, points);
}

}  // namespace bm
