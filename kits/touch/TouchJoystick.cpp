/*
 * Turns one pointer's position into two axis values and a knob offset. A press claims the stick,
 * drags of that pointer steer it, and its release resets everything. feedControls reports the last
 * axes at each merge, so a finger that rests keeps its direction.
 */
#include "kits/touch/TouchJoystick.h"

#include <algorithm>

namespace bm::touch {

void TouchJoystick::onPointerDown(const PointerEvent& e) {
    if (steering()) return;  // a second finger on the stick does not take it over
    pointer_ = e.pointerId;
    steer(e.position);
}

void TouchJoystick::onDrag(const PointerEvent& e) {
    if (e.pointerId == pointer_) steer(e.position);
}

void TouchJoystick::onPointerUp(const PointerEvent& e) {
    if (e.pointerId == pointer_) resetJoystick();
}

void TouchJoystick::steer(Vec2 at) {
    const UiRect rect = screenRect();
    const JoystickGeometry geometry{std::min(rect.width, rect.height) * 0.5f, deadZone};
    const Vec2 offset = at - rect.center();
    axes_ = geometry.axes(offset);
    if (RectTransform* k = knob.get()) {
        const Vec2 pixels = geometry.knob(offset);
        // At 2 pixels per unit, a knob offset of (30, 40) pixels, right and down, becomes (15,
        // -20) units.
        const float ppu = pixelsPerUnit();
        // Canvas units grow upwards, pixels downwards.
        k->anchoredPosition = ppu > 0.f ? Vec2(pixels.x, -pixels.y) / ppu : Vec2(0.f);
    }
}

void TouchJoystick::resetJoystick() {
    pointer_ = kNoPointer;
    axes_ = Vec2(0.f);
    if (RectTransform* k = knob.get()) k->anchoredPosition = Vec2(0.f);
}

void TouchJoystick::feedControls(ControlTable& controls) {
    controls.feedAxis(controls.intern(horizontalAxis), axes_.x);
    controls.feedAxis(controls.intern(verticalAxis), axes_.y);
}

}  // namespace bm::touch
