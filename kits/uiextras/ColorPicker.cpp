/*
 * Maps a unit square to colours and back, and turns pointer, key and submit events into a picked
 * point. The point is the stored state and the colour is computed from it on demand. The input
 * handlers all go through setPick(), which clamps and reports changes, while the handlers for
 * release, key step and submit fire the commit themselves.
 */
#include "kits/uiextras/ColorPicker.h"

#include <algorithm>
#include <cmath>

namespace bm::uiextras {

namespace {

// Three clamped ramps over a hue circle cut in six. A hue of 1/6 gives h = 1, so red and green are
// 1 and blue is 0: yellow.
Vec3 hueColor(float hue) {
    const float h = (hue - std::floor(hue)) * 6.f;
    const float r = std::clamp(std::fabs(h - 3.f) - 1.f, 0.f, 1.f);
    const float g = std::clamp(2.f - std::fabs(h - 2.f), 0.f, 1.f);
    const float b = std::clamp(2.f - std::fabs(h - 4.f), 0.f, 1.f);
    return {r, g, b};
}

// The darkest pick still shows its hue: a body painted pure black loses its shape on screen.
constexpr float kDarkest = 0.08f;

}  // namespace

Vec4 ColorPicker::colorAt(Vec2 point) {
    const float value = kDarkest + (1.f - kDarkest) * std::clamp(point.y, 0.f, 1.f);
    // Stopping at 5/6 of the circle ends the field at magenta; a full turn would show red at both
    // edges.
    const Vec3 c = hueColor(std::clamp(point.x, 0.f, 1.f) * (5.f / 6.f)) * value;
    return {c.x, c.y, c.z, 1.f};
}

Vec2 ColorPicker::pointOf(Vec4 color) {
    const float mx = std::max({color.x, color.y, color.z});
    const float mn = std::min({color.x, color.y, color.z});
    // Undoes the brightness ramp of colorAt(): a largest channel of 0.54 gives 0.46 / 0.92 = 0.5.
    const float value = std::clamp((mx - kDarkest) / (1.f - kDarkest), 0.f, 1.f);
    // A grey has no hue and would divide by nearly zero below, so it lands on the left edge at its
    // own brightness.
    if (mx - mn < 1e-4f) return {0.f, value};
    float h;
    if (mx == color.x)
        h = std::fmod((color.y - color.z) / (mx - mn) + 6.f, 6.f);
    else if (mx == color.y)
        h = (color.z - color.x) / (mx - mn) + 2.f;
    else
        h = (color.x - color.y) / (mx - mn) + 4.f;
    // The field runs from red to magenta: hues past magenta fold back onto it.
    return {std::clamp(h / 5.f, 0.f, 1.f), value};
}

Sprite ColorPicker::fieldSprite() {
    // Painted once, on the first call; later calls return the same sprite and texture.
    static const Sprite made = [] {
        constexpr int w = 128, h = 32;
        std::vector<uint8_t> rgba(w * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Row 0 is the top of the picture: full colour.
                const Vec4 c = colorAt({(x + 0.5f) / w, 1.f - (y + 0.5f) / h});
                uint8_t* p = &rgba[(y * w + x) * 4];
                p[0] = static_cast<uint8_t>(c.x * 255.f + 0.5f);
                p[1] = static_cast<uint8_t>(c.y * 255.f + 0.5f);
                p[2] = static_cast<uint8_t>(c.z * 255.f + 0.5f);
                p[3] = 255;
            }
        auto texture = std::make_shared<Texture>(w, h, std::move(rgba));
        texture->wrap = Texture::Wrap::Clamp;
        Sprite sprite;
        sprite.texture = texture;
        sprite.name = "ColorPickerField";
        return sprite;
    }();
    return made;
}

void ColorPicker::setPick(Vec2 point, bool notify) {
    point = glm::clamp(point, Vec2(0.f), Vec2(1.f));
    // Compares colours before pick_ is overwritten. A move that leaves the colour the same still
    // moves the pick but fires nothing.
    const bool changed = colorAt(point) != colorAt(pick_);
    pick_ = point;
    if (changed && notify) onColorChanged.invoke(this, "onColorChanged", color());
}

void ColorPicker::pickAt(Vec2 pixels) {
    auto* rect = getComponent<RectTransform>();
    if (!rect) return;
    const UiRect r = rect->screenRect();
    if (r.width <= 0.f || r.height <= 0.f) return;
    // Screen y grows downwards and the field's y upwards, hence the flip.
    setPick({(pixels.x - r.x) / r.width, 1.f - (pixels.y - r.y) / r.height});
}

void ColorPicker::onPointerDown(const PointerEvent& e) {
    pickAt(e.position);
}

void ColorPicker::onDrag(const PointerEvent& e) {
    pickAt(e.position);
}

void ColorPicker::onPointerUp(const PointerEvent&) {
    onColorCommitted.invoke(this, "onColorCommitted", color());
}

bool ColorPicker::onMove(Vec2 direction) {
    if (direction == Vec2(0.f)) return false;
    setPick(pick_ + Vec2(direction.x * 0.05f, -direction.y * 0.1f));
    onColorCommitted.invoke(this, "onColorCommitted", color());
    return true;
}

void ColorPicker::onSubmit() {
    setPick(Vec2(0.5f));
    onColorCommitted.invoke(this, "onColorCommitted", color());
}

void ColorPicker::updateVisuals() {
    if (!marker) return;
    // The pick is already a fraction of the field, so it serves directly as the anchor and the
    // marker keeps its place when the field is resized.
    marker->anchorMin = marker->anchorMax = pick_;
    marker->pivot = Vec2(0.5f);  // centred on the point picked
    marker->anchoredPosition = Vec2(0.f);
}

}  // namespace bm::uiextras
