/*
 * Turns pointer events into one held state and one press edge for a named button. The pointer
 * handlers keep the list of fingers, setOver notes the edge, and feedControls hands both to the
 * control table and clears the edge. Construction and destruction keep the touch input's button
 * list in step.
 */
#include "kits/touch/TouchButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UiTree.h"
#include "kits/touch/TouchInputSystem.h"

namespace bm::touch {

TouchButton::TouchButton() {
    if (TouchInputSystem* system = TouchInputSystem::current()) system->addButton(*this);
}

TouchButton::TouchButton(const TouchButton& other) : OnScreenControl(other), buttonName(other.buttonName) {
    if (TouchInputSystem* system = TouchInputSystem::current()) system->addButton(*this);
}

TouchButton::~TouchButton() {
    if (registry_) registry_->removeButton(*this);
}

bool TouchButton::reachable(const UiTree& tree) const {
    if (!isInteractable() || !gameObject().activeInHierarchy()) return false;
    return tree.controlAt(screenRect().center()) == static_cast<const Selectable*>(this);
}

bool TouchButton::held() const {
    return std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.over; });
}

void TouchButton::setOver(Finger& f, bool over) {
    // Runs before f.over changes, so held() still describes the other fingers: a second finger
    // landing on a held button makes no new press.
    if (over && !held()) wentDown_ = true;
    f.over = over;
}

void TouchButton::onPointerDown(const PointerEvent& e) {
    // Drops an entry left under the same pointer id, which would otherwise count as a second
    // finger.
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
