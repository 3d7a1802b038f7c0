/*
 * Collects one pointer's drag between merges and feeds it as two axis values, then starts again
 * from zero.
 */
#include "kits/touch/TouchLookArea.h"

namespace bm::touch {

void TouchLookArea::onPointerDown(const PointerEvent& e) {
    if (!dragging()) pointer_ = e.pointerId;
}

void TouchLookArea::onDrag(const PointerEvent& e) {
    if (e.pointerId == pointer_) dragged_ += e.delta;
}

void TouchLookArea::onPointerUp(const PointerEvent& e) {
    if (e.pointerId == pointer_) pointer_ = kNoPointer;
}

void TouchLookArea::feedControls(ControlTable& controls) {
    // A drag of 30 pixels right and 20 down at sensitivity 0.1 feeds 3 and -2.
    controls.feedAxis(controls.intern(horizontalAxis), dragged_.x * sensitivity);
    controls.feedAxis(controls.intern(verticalAxis), -dragged_.y * sensitivity);
    dragged_ = Vec2(0.f);
}

void TouchLookArea::release() {
    pointer_ = kNoPointer;
    dragged_ = Vec2(0.f);
}

}  // namespace bm::touch
