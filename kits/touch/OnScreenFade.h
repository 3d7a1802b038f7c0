#pragma once
// How visible the on-screen controls are. While the player uses a keyboard or a gamepad they
// fade out over `fadeSeconds` (real time, so slow motion does not slow it); the first touch or
// left click brings them back at once. Faded controls still take touches, so the touch that
// brings them back also acts.
#include "engine/input/RawInput.h"

namespace bm::touch {

class OnScreenFade {
public:
    // Once a frame, after the raw input is latched; `dt` in unscaled seconds.
    void update(const RawInput& input, float dt);
    // 1 shown .. 0 faded out.
    float opacity() const { return opacity_; }

    float fadeSeconds = 0.5f;

private:
    float opacity_ = 1.f;
    bool fading_ = false;
};

}  // namespace bm::touch
