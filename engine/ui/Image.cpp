#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace bm {

void Image::setFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.f : Mathf::clamp01(amount);
}

UiRect Image::drawRect(const UiRect& rect) const {
    const Vec2 px = sprite.pixelSize();
    if (!preserveAspect || px.x <= 0.f || px.y <= 0.f || rect.width <= 0.f || rect.height <= 0.f) return rect;
    const float spriteAspect = px.x / px.y;
    if (rect.width / rect.height > spriteAspect) {
        const float w = rect.height * spriteAspect;
        return {rect.x + (rect.width - w) * 0.5f, rect.y, w, rect.height};
    }
    const float h = rect.width / spriteAspect;
    return {rect.x, rect.y + (rect.height - h) * 0.5f, rect.width, h};
}

void Image::populate(UiDrawList& list, const UiPlacement& where) {
    const UiRect r = drawRect(where.screen);
    const Vec4 uv = sprite.uvRect();
    const Vec4 colour = drawColor();
    const float amount = fillMethod == FillMethod::None ? 1.f : fillAmount_;
    if (amount <= 0.f || r.width <= 0.f || r.height <= 0.f) return;
    switch (fillMethod) {
        case FillMethod::None:
            if (rotateWithTransform)
                populateTurned(list, r, uv, colour);
            else
                list.addRect(r.xywh(), colour, sprite.texture, uv);
            break;
        case FillMethod::Horizontal: {
            const float w = r.width * amount;
            const float x = fillFromEnd ? r.x + r.width - w : r.x;
            const float u = fillFromEnd ? uv.x + uv.z * (1.f - amount) : uv.x;
            list.addRect({x, r.y, w, r.height}, colour, sprite.texture, {u, uv.y, uv.z * amount, uv.w});
            break;
        }
        case FillMethod::Vertical: {
            // The screen is y-down: filling from the bottom keeps the lower part.
            const float h = r.height * amount;
            const float y = fillFromEnd ? r.y : r.y + r.height - h;
            const float v = fillFromEnd ? uv.y : uv.y + uv.w * (1.f - amount);
            list.addRect({r.x, y, r.width, h}, colour, sprite.texture, {uv.x, v, uv.z, uv.w * amount});
            break;
        }
        case FillMethod::Radial360:
            populateRadial(list, r, uv, colour);
            break;
    }
}

void Image::populateTurned(UiDrawList& list, const UiRect& r, Vec4 uv, Vec4 colour) const {
    // Positive z turns anticlockwise as seen on the screen, whose y runs down.
    const float a = glm::radians(transform().localEulerAngles().z);
    const float c = std::cos(a), s = std::sin(a);
    const Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const Vec2 half{r.width * 0.5f, r.height * 0.5f};
    const Vec2 offsets[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = centre + Vec2(offsets[i].x * c + offsets[i].y * s, -offsets[i].x * s + offsets[i].y * c);
    const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.z, uv.y}, {uv.x + uv.z, uv.y + uv.w}, {uv.x, uv.y + uv.w}};
    list.addQuad(corners, uvs, colour, sprite.texture);
}

void Image::populateRadial(UiDrawList& list, const UiRect& r, Vec4 uv, Vec4 colour) const {
    // Worked in the unit square (v down) so the sweep matches the picture whatever the
    // rectangle's proportions; corners then sit at multiples of 45 degrees, and each 45-degree
    // sector is one triangle whose outer edge lies on one side of the square.
    const float start = fillFromEnd ? 180.f : 0.f;
    const float dir = fillClockwise ? 1.f : -1.f;
    const float sweep = fillAmount_ * 360.f;
    auto onSquare = [&](float degrees) {
        const float a = (start + dir * degrees) * kDeg2Rad;
        const Vec2 d(std::sin(a), -std::cos(a));
        return Vec2(0.5f) + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
    };
    auto toScreen = [&](Vec2 n) { return Vec2(r.x + n.x * r.width, r.y + n.y * r.height); };
    auto toUv = [&](Vec2 n) { return Vec2(uv.x + n.x * uv.z, uv.y + n.y * uv.w); };
    const Vec2 centre(0.5f);
    // Sectors are aligned to the start direction, which is a side's midpoint, so every 45
    // degrees from there reaches a corner or a midpoint.
    for (int k = 0; k < 8; ++k) {
        const float a0 = 45.f * k;
        const float a1 = std::min(45.f * (k + 1), sweep);
        if (a1 <= a0) break;
        const Vec2 p0 = onSquare(a0), p1 = onSquare(a1);
        const Vec2 corners[4] = {toScreen(centre), toScreen(p0), toScreen(p1), toScreen(p1)};
        const Vec2 uvs[4] = {toUv(centre), toUv(p0), toUv(p1), toUv(p1)};
        list.addQuad(corners, uvs, colour, sprite.texture);
    }
}

}  // namespace bm
