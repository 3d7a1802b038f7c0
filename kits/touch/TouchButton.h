#pragma once
// An on-screen button that drives the named button `buttonName` (the game's "Jump", "Punch",
// ...): held while a finger or the mouse that pressed it is on it. A finger that slides off
// lets go of it and presses it again when it slides back. Every finger counts on its own, so
// two buttons (or a button and a joystick) work at the same time, and two fingers on one
// button make one press. (A script presses the named button itself: "press Jump".)
#include <string>
#include <vector>

#include "kits/touch/OnScreenControl.h"

namespace bm::touch {

class TouchButton : public OnScreenControl {
public:
    TouchButton() = default;
    TouchButton(const TouchButton& other) : OnScreenControl(other), buttonName(other.buttonName) {}

    std::string buttonName;

    // Some pointer holds it now.
    bool held() const;

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

protected:
    void feedControls(ControlTable& controls) override;
    void release() override;

private:
    struct Finger {
        int pointer;
        bool over;
    };
    void setOver(Finger& f, bool over);

    std::vector<Finger> fingers_;
    bool wentDown_ = false;  // a press since the last merge, even if already let go
};

}  // namespace bm::touch
