#pragma once
// A control that breathes: while enabled, its object's scale swells to `scale` times its
// resting size and back, again and again, to draw the eye (the chosen mission, an offer).
// Disabling the component stops the pulse and puts the object back at its resting size.
//
// It runs in real time, so a menu behind a pause still pulses. The resting size is the
// object's scale when the component first became enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "kits/tween/Tween.h"

namespace bm::uiextras {

class ScalePulse : public Behaviour {
public:
    float scale = 1.12f;       // at the top of a pulse, times the resting size
    float halfPeriod = 0.45f;  // seconds from rest to the top

    ScalePulse() = default;
    // A copy pulses on its own once enabled; it never shares the original's tween.
    ScalePulse(const ScalePulse& other)
        : Behaviour(other), scale(other.scale), halfPeriod(other.halfPeriod) {}

    bool pulsing() const { return pulse_.isActive(); }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void stop();

    tween::TweenHandle pulse_;
    Vec3 rest_{1.f};
    bool restKnown_ = false;
};

}  // namespace bm::uiextras
