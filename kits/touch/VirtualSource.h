#pragma once
// A source of named controls besides the bindings and the script: the on-screen joysticks,
// buttons and look area, and buttons or axes that code sets (VirtualControls.h). An attached
// source is fed once a frame, in the touch input's beginFrame, right after the raw input is
// latched, so what it reports is seen by the game in the same frame.
#include "engine/input/RawInput.h"
#include "kits/touch/ControlTable.h"

namespace bm::touch {

class TouchInputSystem;

class VirtualSource {
public:
    virtual ~VirtualSource();
    VirtualSource& operator=(const VirtualSource&) = delete;

    // Joins the running engine's touch input (nothing happens without one) / leaves it.
    void attach();
    void detach();
    bool attached() const { return system_ != nullptr; }

    // Reads this frame's raw input (pointers) and feeds the controls it drives.
    virtual void feed(const RawInput& input, ControlTable& controls) = 0;

protected:
    VirtualSource() = default;
    // A copy (a component copied from a template) starts detached.
    VirtualSource(const VirtualSource&) {}

private:
    friend class TouchInputSystem;
    TouchInputSystem* system_ = nullptr;
};

}  // namespace bm::touch
