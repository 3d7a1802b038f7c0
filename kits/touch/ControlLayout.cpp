/*
 * Holds the process-wide button scale and opacity, limited when set so readers need no checks.
 */
#include "kits/touch/ControlLayout.h"

#include <algorithm>
#include <cmath>

namespace bm::touch {
namespace {
float scale = 1.f;
float opacity = 1.f;
}  // namespace

void ControlLayout::setButtonScale(float s) {
    // NaN compares false with both limits, so clamp alone would let it through.
    scale = std::isnan(s) ? 1.f : std::clamp(s, kMinScale, kMaxScale);
}

void ControlLayout::setButtonOpacity(float o) {
    opacity = std::isnan(o) ? 1.f : std::clamp(o, kMinOpacity, 1.f);
}

float ControlLayout::buttonScale() {
    return scale;
}

float ControlLayout::buttonOpacity() {
    return opacity;
}

}  // namespace bm::touch
