#include "kits/touch/OnScreenFade.h"

#include <algorithm>

namespace bm::touch {

void OnScreenFade::update(const RawInput& input, float dt) {
    // The left button is the one that works the on-screen controls; the right one looks around.
    if (input.anyTouchThisFrame() || input.mouseButton(MouseButton::Left).pressed) {
        fading_ = false;
        opacity_ = 1.f;
        return;
    }
    if (input.anyKeyboardOrPadThisFrame()) fading_ = true;
    if (fading_) opacity_ = fadeSeconds > 0.f ? std::max(opacity_ - dt / fadeSeconds, 0.f) : 0.f;
}

}  // namespace bm::touch
