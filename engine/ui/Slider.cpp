/*
 * Keeps a number within limits and shows it through the anchors of the fill and the handle. A
 * pointer position becomes a fraction of the track and then a value, while an arrow key adds a
 * step; both end in set(), which constrains, moves the anchors and then notifies. The limits are
 * public and can change after a value is stored, so value() constrains again on each read.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace bm {

float Slider::constrain(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    v = Mathf::clamp(v, lo, hi);
    // Rounding can step past a limit, hence the second clamp: with limits 0 and 2.5, a value of
    // 2.5 rounds to 3 and comes back to 2.
    if (wholeNumbers) v = Mathf::clamp(std::round(v), std::ceil(lo), std::floor(hi));
    return v;
}

void Slider::setValue(float v) {
    set(v, true);
}
void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

void Slider::set(float v, bool notify) {
    const float before = value();
    value_ = constrain(v);
    refreshVisuals();
    if (notify && value_ != before) onValueChanged.invoke(this, "onValueChanged", value_);
}

float Slider::normalizedValue() const {
    // Avoids dividing by zero. Swapped limits still work: from 10 to 0, a value of 7 gives 0.3.
    if (maxValue == minValue) return 0.f;
    return Mathf::clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float t) {
    setValue(minValue + (maxValue - minValue) * Mathf::clamp01(t));
}

void Slider::refreshVisuals() const {
    const float n = normalizedValue();
    const int axis = horizontal() ? 0 : 1;
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = Vec2(0.f);
        fill->anchorMax = Vec2(1.f);
        // At 0.3 a reversed fill spans 0.7 to 1.
        if (reversed())
            fill->anchorMin[axis] = 1.f - n;
        else
            fill->anchorMax[axis] = n;
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = Vec2(0.f);
        handle->anchorMax = Vec2(1.f);
        handle->anchorMin[axis] = handle->anchorMax[axis] = reversed() ? 1.f - n : n;
    }
}

void Slider::onEnable() {
    Selectable::onEnable();
    refreshVisuals();
}

UiRect Slider::trackRect() const {
    for (const RectTransform* part : {fillRect.get(), handleRect.get()}) {
        if (!part) continue;
        if (Transform* parent = part->transform().parent())
            if (auto* rt = parent->gameObject().getComponent<RectTransform>()) return rt->screenRect();
    }
    if (auto* own = getComponent<RectTransform>()) return own->screenRect();
    return {};
}

void Slider::setFromPointer(Vec2 position) {
    const UiRect r = trackRect();
    float t = 0.f;
    if (horizontal()) {
        // A track without extent leaves the value as it was.
        if (r.width <= 0.f) return;
        t = (position.x - r.x) / r.width;
    } else {
        if (r.height <= 0.f) return;
        t = 1.f - (position.y - r.y) / r.height;  // screen y grows down, the slider's value up
    }
    t = Mathf::clamp01(t);
    setNormalizedValue(reversed() ? 1.f - t : t);
}

void Slider::onPointerDown(const PointerEvent& e) {
    setFromPointer(e.position);
}
void Slider::onDrag(const PointerEvent& e) {
    setFromPointer(e.position);
}

bool Slider::onMove(Vec2 d) {
    const float along = horizontal() ? d.x : -d.y;
    // Movement across the slider is not used, so the focus may move on.
    if (along == 0.f) return false;
    const float step = wholeNumbers ? 1.f : (maxValue - minValue) * 0.1f;
    setValue(value() + (reversed() ? -along : along) * step);
    return true;
}

}  // namespace bm
