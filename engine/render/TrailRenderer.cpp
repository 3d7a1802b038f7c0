#include "engine/render/TrailRenderer.h"

#include "engine/core/Clock.h"
#include "engine/render/FrameCollector.h"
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

void TrailRenderer::expire(double now) {
    while (!points_.empty() && now - points_.front().born >= time) points_.pop_front();
}

void TrailRenderer::lateUpdate() {
    const double now = Time::time();
    expire(now);
    if (!emitting) return;
    const Vec3 p = transform().position();
    if (points_.empty() || glm::length(p - points_.back().position) >= minVertexDistance) points_.push_back({p, now});
}

void TrailRenderer::collect(FrameCollector& out, const CameraView& view) {
    const double now = Time::time();
    std::vector<Vec3> line;
    std::vector<float> ages;
    for (const Point& p : points_) {
        line.push_back(p.position);
        ages.push_back(static_cast<float>(now - p.born));
    }
    if (emitting) {
        line.push_back(transform().position());
        ages.push_back(0.f);
    }
    if (line.size() < 2 || time <= 0.f) return;
    std::vector<RibbonPoint> points;
    Bounds b;
    b.min = b.max = line[0];
    for (size_t i = 0; i < line.size(); ++i) {
        const float t = Mathf::clamp01(ages[i] / time);  // 0 at the head, 1 at the tail
        points.push_back({line[i], Mathf::lerp(startWidth, endWidth, t), glm::mix(startColor, endColor, t), t});
        b.encapsulate(line[i]);
    }
    const float pad = std::max(startWidth, endWidth);
    b.min -= Vec3(pad);
    b.max += Vec3(pad);
    if (!out.visible(b)) return;
    Mesh& mesh = out.scratchMesh();
    buildRibbon(points, view.position, mesh);
    out.add(*this, mesh, Mat4(1.f), nullptr, true);
}

}  // namespace bm
