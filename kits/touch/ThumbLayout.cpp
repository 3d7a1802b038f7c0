#include "kits/touch/ThumbLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace bm::touch {
namespace {

constexpr float kMillimetresPerInch = 25.4f;
// Screen pixels: below these the pictures stop reading (a monitor's pixels are large, so
// there the floor decides).
constexpr float kMainMinPixels = 92.f, kSecondaryMinPixels = 66.f;
// Canvas units: above these the controls would take the middle of the screen.
constexpr float kMainMax = 150.f, kSecondaryMax = 110.f;

}  // namespace

ThumbLayout::Metrics ThumbLayout::metrics(float dpi, float pixelsPerUnit, float sizeScale, float mainMm,
                                          float secondaryMm) {
    const float unitsPerMm = dpi / kMillimetresPerInch / std::max(pixelsPerUnit, 0.01f);
    const float scale = std::clamp(std::isfinite(sizeScale) ? sizeScale : 1.f, 0.5f, 2.f);
    Metrics m;
    const float units = 1.f / std::max(pixelsPerUnit, 0.01f);
    m.main = std::min(std::max(mainMm * unitsPerMm, kMainMinPixels * units), kMainMax) * scale;
    m.secondary =
        std::min(std::max(secondaryMm * unitsPerMm, kSecondaryMinPixels * units), kSecondaryMax) * scale;
    m.gap = std::max(8.f, 0.12f * m.secondary);
    m.margin = std::max(20.f, 2.f * unitsPerMm);
    return m;
}

Vec2 ThumbLayout::position(const Slot& slot, const Metrics& m) const {
    const float size = slot.main ? m.main : m.secondary;
    Vec2 spot;  // from the side's bottom corner, x inwards
    float radius = 0.f;
    if (slot.side == Side::Right) {
        spot = Vec2(m.margin + 0.5f * m.main);
        // The first arc touches the spot's button; each further one clears the arc before it.
        if (slot.ring >= 1) radius = m.main + m.gap;
        if (slot.ring >= 2) radius += 0.5f * m.main + m.gap + 0.5f * m.secondary;
        if (slot.ring >= 3) radius += static_cast<float>(slot.ring - 2) * (m.secondary + m.gap);
    } else {
        spot = stickCentre;
        if (slot.ring >= 1) radius = 0.5f * stickSize + m.gap + 0.5f * size;
        if (slot.ring >= 2) radius += static_cast<float>(slot.ring - 1) * (m.secondary + m.gap);
    }
    // Angles run from straight up (90) over to the screen's middle (180) on both sides.
    const float a = glm::radians(slot.angle);
    const float inwards = spot.x - std::cos(a) * radius + slot.across * (size + m.gap);
    const float up = spot.y + std::sin(a) * radius;
    return slot.side == Side::Right ? Vec2(-inwards, up) : Vec2(inwards, up);
}

void ThumbLayout::add(RectTransform& control, Slot slot) {
    Placed p{&control, slot, {}};
    for (Graphic* g : control.gameObject().getComponentsInChildren<Graphic>(true))
        p.alphas.emplace_back(g, g->color.w);
    placed_.push_back(std::move(p));
    fittedFor_ = Vec4(-1.f);
}

void ThumbLayout::fit(Vec2 screen, float dpi) {
    const Canvas* canvas = Canvas::of(gameObject());
    const float pixelsPerUnit = canvas ? canvas->scaleFor(screen) : 1.f;
    metrics_ = metrics(dpi, pixelsPerUnit, sizeScale, mainMillimetres, secondaryMillimetres);
    for (Placed& p : placed_) {
        if (!p.rect) continue;
        const float size = p.slot.main ? metrics_.main : metrics_.secondary;
        const Vec2 at = position(p.slot, metrics_);
        p.rect->place(p.slot.side == Side::Right ? Vec2(1.f, 0.f) : Vec2(0.f, 0.f), at, Vec2(size));
        p.rect->pivot = Vec2(0.5f);  // the slot is the control's centre
    }
    fittedFor_ = Vec4(screen, dpi, sizeScale);
    const float alpha = std::clamp(opacity, 0.f, 1.f);
    for (Placed& p : placed_)
        for (auto& [graphic, original] : p.alphas)
            if (graphic) graphic->color.w = original * alpha;
    fittedOpacity_ = opacity;
}

void ThumbLayout::lateUpdate() {
    Engine* engine = Engine::tryCurrent();
    if (!engine) return;
    const Vec2 screen = engine->input().screenSize();
    const float dpi = engine->input().screenDpi();
    if (Vec4(screen, dpi, sizeScale) != fittedFor_ || opacity != fittedOpacity_) fit(screen, dpi);
}

}  // namespace bm::touch
