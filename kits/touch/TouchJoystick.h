#pragma once
// An on-screen joystick that drives two named axes (the walk stick "Horizontal"/"Vertical",
// the crawl stick "HCrawlJoystick"/"VCrawlJoystick"). The first finger (or the mouse) that
// presses it steers it until it lets go; the knob follows within the travel radius, half the
// smaller side of the joystick's rectangle. Letting go, hiding it or resetJoystick() puts the
// knob back in the centre and both axes at 0.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "kits/touch/JoystickGeometry.h"
#include "kits/touch/OnScreenControl.h"

namespace bm::touch {

class TouchJoystick : public OnScreenControl {
public:
    TouchJoystick() = default;
    TouchJoystick(const TouchJoystick& other)
        : OnScreenControl(other),
          horizontalAxis(other.horizontalAxis),
          verticalAxis(other.verticalAxis),
          deadZone(other.deadZone),
          knob(other.knob) {}

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float deadZone = 0.1f;  // fraction of the travel radius that reads 0
    // The knob's rectangle (a child, anchored at the joystick's centre); optional.
    Ref<RectTransform> knob;

    void resetJoystick();
    Vec2 axes() const { return axes_; }
    bool steering() const { return pointer_ != kNoPointer; }

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

protected:
    void feedControls(ControlTable& controls) override;
    void release() override { resetJoystick(); }

private:
    static constexpr int kNoPointer = -1000;
    void steer(Vec2 at);

    int pointer_ = kNoPointer;
    Vec2 axes_{0.f};
};

}  // namespace bm::touch
