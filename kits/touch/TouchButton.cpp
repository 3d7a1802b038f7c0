#include "kits/touch/TouchButton.h"

#include <algorithm>

namespace bm::touch {

bool TouchButton::held() const {
    return std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.over; });
}

void TouchButton::setOver(Finger& f, bool over) {
    if (over && !held()) wentDown_ = true;
    f.over = over;
}

void TouchButton::onPointerDown(const PointerEvent& e) {
    std::erase_if(fingers_, [&](const Finger& f) { return f.pointer == e.pointerId; });
    fingers_.push_back({e.pointerId, false});
    setOver(fingers_.back(), true);
}

void TouchButton::onDrag(const PointerEvent& e) {
    for (Finger& f : fingers_)
        if (f.pointer == e.pointerId) setOver(f, screenRect().contains(e.position));
}

void TouchButton::onPointerUp(const PointerEvent& e) {
    std::erase_if(fingers_, [&](const Finger& f) { return f.pointer == e.pointerId; });
}

void TouchButton::feedControls(ControlTable& controls) {
    if (buttonName.empty()) return;
    controls.feedButton(controls.intern(buttonName), held(), wentDown_);
    wentDown_ = false;
}

void TouchButton::release() {
    fingers_.clear();
    wentDown_ = false;
}

}  // namespace bm::touch
