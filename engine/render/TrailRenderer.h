#pragma once
// A strip left behind a moving object: while `emitting`, a point is dropped whenever the object
// has moved `minVertexDistance` from the last one, and every point fades out `time` seconds
// (scaled) after it was dropped. Width and colour run from the head (start) to the tail (end).
#include <deque>

#include "engine/render/Renderer.h"

namespace bm {

class TrailRenderer : public Renderer {
public:
    float time = 5.f;
    float startWidth = 1.f;
    float endWidth = 0.f;
    Vec4 startColor{1.f};
    Vec4 endColor{1.f, 1.f, 1.f, 0.f};
    float minVertexDistance = 0.1f;
    bool emitting = true;

    // The dropped points, oldest first (the head at the object is not among them).
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vec3 getPosition(int index) const;
    void clear() { points_.clear(); }

    void onEnable() override;
    void lateUpdate() override;
    void collect(FrameCollector& out, const CameraView& view) override;

private:
    struct Point {
        Vec3 position;
        double born;
    };
    void expire(double now);
    std::deque<Point> points_;
};

}  // namespace bm
