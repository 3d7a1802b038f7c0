#pragma once
// An on-screen button that drives the named button `buttonName` (the game's "Jump", "Punch",
// ...): held while a finger or the mouse that pressed it is on it. A finger that slides off
// lets go of it and presses it again when it slides back. Every finger counts on its own, so
// two buttons (or a button and a joystick) work at the same time, and two fingers on one
// button make one press. (A script presses the named button itself: "press Jump".)
//
// The game switches an action off by hiding its button. The keys, pad buttons and script
// presses of the same name follow it: while every button of a name is hidden, inactive or
// under something else on the screen, the name reads as not pressed from every source
// (TouchInputSystem.h). Every button made in a running engine is known to its touch input
// from creation to destruction, shown or not.
#include <string>
#include <vector>

#include "kits/touch/OnScreenControl.h"

namespace bm {
class UiTree;
}

namespace bm::touch {

class TouchButton : public OnScreenControl {
public:
    TouchButton();
    TouchButton(const TouchButton& other);
    ~TouchButton() override;

    std::string buttonName;

    // Some pointer holds it now.
    bool held() const;
    // Shown, interactable and on top at its centre in `tree`: a finger could press it.
    bool reachable(const UiTree& tree) const;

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

    friend class TouchInputSystem;
    TouchInputSystem* registry_ = nullptr;
};

}  // namespace bm::touch
