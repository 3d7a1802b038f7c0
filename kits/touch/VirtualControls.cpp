/*
 * Lets code hold a button or set an axis whose state is fed at each merge while attached.
 */
#include "kits/touch/VirtualControls.h"

namespace bm::touch {

VirtualButton::VirtualButton(std::string name) : name_(std::move(name)) {
    attach();
}
VirtualButton::~VirtualButton() {
    // Leaves before name_ is destroyed, since feed reads it.
    detach();
}

void VirtualButton::press() {
    // Pressing a button that is already held makes no second press.
    if (!held_) wentDown_ = true;
    held_ = true;
}

void VirtualButton::release() {
    held_ = false;
}

void VirtualButton::feed(const RawInput&, ControlTable& controls) {
    controls.feedButton(controls.intern(name_), held_, wentDown_);
    wentDown_ = false;
}

VirtualAxis::VirtualAxis(std::string name) : name_(std::move(name)) {
    attach();
}
VirtualAxis::~VirtualAxis() {
    detach();
}

void VirtualAxis::feed(const RawInput&, ControlTable& controls) {
    controls.feedAxis(controls.intern(name_), value_);
}

}  // namespace bm::touch
