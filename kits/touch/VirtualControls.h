#pragma once
// A named button or axis that code drives directly, fed to the game's controls while it
// exists: tools, tests and any on-screen control that is not one of the kit's own. Each one
// attaches to the running engine's touch input when made and leaves when destroyed.
//
//   VirtualButton fire("gunshoot");
//   fire.press();      // "gunshoot" pressed and held from the next merge on
//   fire.release();
#include <string>

#include "kits/touch/VirtualSource.h"

namespace bm::touch {

class VirtualButton : public VirtualSource {
public:
    explicit VirtualButton(std::string name);
    ~VirtualButton() override;
    VirtualButton(const VirtualButton&) = delete;

    // A press and release before the next merge still counts as one press.
    void press();
    void release();
    void setHeld(bool held) { held ? press() : release(); }
    bool held() const { return held_; }
    const std::string& name() const { return name_; }

    void feed(const RawInput& input, ControlTable& controls) override;

private:
    std::string name_;
    bool held_ = false;
    bool wentDown_ = false;
};

class VirtualAxis : public VirtualSource {
public:
    explicit VirtualAxis(std::string name);
    ~VirtualAxis() override;
    VirtualAxis(const VirtualAxis&) = delete;

    void setValue(float value) { value_ = value; }
    float value() const { return value_; }
    const std::string& name() const { return name_; }

    void feed(const RawInput& input, ControlTable& controls) override;

private:
    std::string name_;
    float value_ = 0.f;
};

}  // namespace bm::touch
