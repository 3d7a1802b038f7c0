#pragma once
// An on/off control (a tick box). Pressing it flips isOn; in a group, turning one on turns
// the others off, and the one that is on cannot be turned off by a press unless the group
// allows none to be on. The checkmark graphic is shown only while on.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace bm {

class ToggleGroup;

class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;
    Ref<Graphic> checkmark;

    bool isOn() const { return isOn_; }
    // Calls onValueChanged when the value changes (and switches the group's others off).
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);

    // Flips the value as a player's press would; false when it takes no input.
    bool press();
    void onPointerClick() override { press(); }
    bool takesTaps() const override { return true; }
    void onEnable() override;
    void onDisable() override;

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void showCheckmark() const;
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    ToggleGroup() = default;
    // A copied group starts empty: its members join it when they are enabled.
    ToggleGroup(const ToggleGroup& other) : Behaviour(other), allowSwitchOff(other.allowSwitchOff) {}

    bool anyOn() const;
    Toggle* firstOn() const;
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

private:
    friend class Toggle;
    void add(Toggle& t);
    void remove(Toggle& t);
    // `t` was turned on: the others go off.
    void turnedOn(Toggle& t, bool notify);
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace bm
