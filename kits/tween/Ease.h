#pragma once
// Easing curves: each maps the normalised time of a tween (0 at its start, 1 at its end) to
// the share of the way covered. Every curve starts at 0 and ends at 1.
namespace bm::tween {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,  // the default of every tween: quick start, gentle arrival
    InOutQuad,
    InExpo,  // barely moves at first, then rushes to the end (fades that vanish late)
    OutExpo,
    InOutSine,  // smooth both ways (pulses)
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// `t` outside 0..1 is clamped.
float evaluate(Ease ease, float t);

}  // namespace bm::tween
