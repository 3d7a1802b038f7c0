/*
 * Turns a tween's normalised time into eased progress, one formula per curve.
 */
#include "kits/tween/Ease.h"

#include <cmath>

namespace bm::tween {

float evaluate(Ease ease, float t) {
    if (!(t > 0.f)) return 0.f;  // also catches NaN
    // The exponential curves only come near their ends (InExpo is about 0.001 at 0), so these two
    // returns make the ends exact.
    if (t >= 1.f) return 1.f;
    constexpr float kHalfPi = 1.57079632679f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.f - t);
        case Ease::InOutQuad:
            // Two half parabolas that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
            return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
        case Ease::InExpo:
            return std::pow(2.f, 10.f * (t - 1.f));
        case Ease::OutExpo:
            return 1.f - std::pow(2.f, -10.f * t);
        case Ease::InOutSine:
            return 0.5f * (1.f - std::cos(2.f * kHalfPi * t));
    }
    return t;
}

}  // namespace bm::tween
