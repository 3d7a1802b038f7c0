/*
 * Keeps a toggle's value, its checkmark and its group in step. Changes of value go through set(),
 * which updates the checkmark, lets the group switch the others off and only then notifies. A
 * group lists its enabled members, which join in onEnable() or setGroup() and leave in
 * onDisable().
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace bm {

void Toggle::setIsOn(bool on) {
    set(on, true);
}
void Toggle::setIsOnWithoutNotify(bool on) {
    set(on, false);
}

void Toggle::set(bool on, bool notify) {
    if (on == isOn_) return;
    // Stored before anything is called, so listeners already read the new value, including those
    // of the other toggles the group turns off first.
    isOn_ = on;
    showCheckmark();
    if (on && group_) group_->turnedOn(*this, notify);
    if (notify) onValueChanged.invoke(this, "onValueChanged", on);
}

void Toggle::setGroup(ToggleGroup* group) {
    if (group_) group_->remove(*this);
    group_ = group;
    if (group_ && isActiveAndEnabled()) {
        group_->add(*this);
        // The newcomer wins over a member that is already on, and no listener hears of it.
        if (isOn_) group_->turnedOn(*this, false);
    }
}

bool Toggle::press() {
    if (!isInteractable()) return false;
    // The press counts as taken although nothing changes.
    if (isOn_ && group_ && !group_->allowSwitchOff) return true;
    setIsOn(!isOn_);
    return true;
}

void Toggle::onEnable() {
    Selectable::onEnable();
    showCheckmark();
    if (group_) {
        group_->add(*this);
        if (isOn_) group_->turnedOn(*this, false);
    }
}

void Toggle::onDisable() {
    Selectable::onDisable();
    if (group_) group_->remove(*this);
}

void Toggle::showCheckmark() const {
    if (Graphic* g = checkmark.get()) g->setAlphaFactor(isOn_ ? 1.f : 0.f);
}

bool ToggleGroup::anyOn() const {
    return firstOn() != nullptr;
}

Toggle* ToggleGroup::firstOn() const {
    for (auto& t : toggles_)
        if (t && t->isOn()) return t.get();
    return nullptr;
}

void ToggleGroup::add(Toggle& t) {
    if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end()) toggles_.emplace_back(&t);
}

void ToggleGroup::remove(Toggle& t) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == &t; });
}

void ToggleGroup::turnedOn(Toggle& on, bool notify) {
    // Works on a copy, because a listener run by set() may enable or disable toggles and so change
    // toggles_.
    const auto others = toggles_;
    for (auto& t : others)
        if (t && t.get() != &on && t->isOn()) t->set(false, notify);
}

}  // namespace bm
