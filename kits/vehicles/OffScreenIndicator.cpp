#include "kits/vehicles/OffScreenIndicator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace bm::vehicles {

OffScreenIndicator::Placement OffScreenIndicator::place(Vec3 v, float margin) {
    Placement p;
    const bool inFront = v.z > 0.f;
    if (inFront && v.x >= 0.f && v.x <= 1.f && v.y >= 0.f && v.y <= 1.f) return p;
    // From the centre towards the target; behind the camera the direction flips.
    Vec2 d(v.x - 0.5f, v.y - 0.5f);
    if (!inFront) d = -d;
    if (glm::length(d) < 1e-5f) d = Vec2(0.f, 1.f);
    const float half = 0.5f - margin;
    const float scale = half / std::max(std::fabs(d.x), std::fabs(d.y));
    p.shown = true;
    p.viewport = Vec2(0.5f) + d * scale;
    p.angle = std::atan2(d.x, -d.y) * kRad2Deg;  // viewport y grows downwards
    return p;
}

void OffScreenIndicator::lateUpdate() {
    RectTransform* a = arrow.get();
    if (!a) return;
    const Camera* c = camera.get();
    const Transform* t = target.get();
    const Placement p = c && t ? place(c->worldToViewportPoint(t->position()), edgeMargin) : Placement{};
    if (a->gameObject().activeSelf() != p.shown) a->gameObject().setActive(p.shown);
    if (!p.shown) return;
    // The arrow's anchor is the screen's centre, in the canvas's reference units.
    const Vec2 canvas(1280.f, 720.f);
    a->anchoredPosition = Vec2((p.viewport.x - 0.5f) * canvas.x, (0.5f - p.viewport.y) * canvas.y);
    a->transform().setLocalEulerAngles({0.f, 0.f, -p.angle});
}

}  // namespace bm::vehicles
