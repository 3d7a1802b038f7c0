/*
 * Drives the opacity of the on-screen controls frame by frame: key and pad input fade it out over
 * time, while a touch or a click brings it back in one step.
 */
#include <gtest/gtest.h>

#include "kits/touch/OnScreenFade.h"

using namespace bm;
using namespace bm::touch;

TEST(OnScreenFade, KeyboardOrPadFadesTheControlsAndATouchOrClickBringsThemBack) {
    RawInput raw;
    OnScreenFade fade;  // 0.5 s
    auto frame = [&](float dt) {
        // Latched before the update, so that the fade sees the events queued since the last frame.
        raw.latch();
        fade.update(raw, dt);
    };
    frame(0.1f);
    EXPECT_EQ(fade.opacity(), 1.f);
    raw.keyEvent(Key::W, true);
    // Half of the 0.5 s fade: 1 - 0.25 / 0.5 = 0.5.
    frame(0.25f);
    EXPECT_FLOAT_EQ(fade.opacity(), 0.5f);
    frame(0.25f);  // keeps fading without further key events
    EXPECT_FLOAT_EQ(fade.opacity(), 0.f);
    frame(0.25f);
    EXPECT_FLOAT_EQ(fade.opacity(), 0.f);
    raw.touchEvent(7, {10, 10}, Touch::Phase::Began);
    frame(0.1f);
    EXPECT_EQ(fade.opacity(), 1.f);
    frame(0.1f);  // a held finger keeps them shown
    EXPECT_EQ(fade.opacity(), 1.f);

    raw.padAxisEvent(0, PadAxis::LeftX, 1.f);
    frame(0.5f);
    EXPECT_EQ(fade.opacity(), 0.f);
    raw.mouseButtonEvent(MouseButton::Left, true);
    frame(0.1f);
    EXPECT_EQ(fade.opacity(), 1.f);
}
