#pragma once
// A part of the screen (usually the right half, under the buttons) that turns the camera: a
// finger or the mouse dragged across it feeds "Mouse X" and "Mouse Y" with the drag of this
// frame times `sensitivity` (right and up positive). One finger drags at a time; the first one
// keeps it until it lets go.
#include <string>

#include "kits/touch/OnScreenControl.h"

namespace bm::touch {

class TouchLookArea : public OnScreenControl {
public:
    TouchLookArea() = default;
    TouchLookArea(const TouchLookArea& other)
        : OnScreenControl(other),
          horizontalAxis(other.horizontalAxis),
          verticalAxis(other.verticalAxis),
          sensitivity(other.sensitivity) {}

    std::string horizontalAxis = "Mouse X";
    std::string verticalAxis = "Mouse Y";
    float sensitivity = 0.1f;  // axis value per pixel dragged in one frame

    bool dragging() const { return pointer_ != kNoPointer; }

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

protected:
    void feedControls(ControlTable& controls) override;
    void release() override;

private:
    static constexpr int kNoPointer = -1000;
    int pointer_ = kNoPointer;
    Vec2 dragged_{0.f};  // pixels since the last merge
};

}  // namespace bm::touch
