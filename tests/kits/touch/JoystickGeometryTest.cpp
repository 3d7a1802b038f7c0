/*
 * Checks how JoystickGeometry turns a finger's offset from the centre into a knob position and two
 * axes. Screen y grows downward, so the vertical axis has the opposite sign.
 */
#include <gtest/gtest.h>

#include "kits/touch/JoystickGeometry.h"

using namespace bm;
using namespace bm::touch;

TEST(JoystickGeometry, DeadZoneClampingAndDirection) {
    const JoystickGeometry stick{.radius = 100.f, .deadZone = 0.2f};
    struct Case {
        Vec2 finger;
        Vec2 knob;
        Vec2 axes;
    };
    // A finger at 60 of 100 gives (0.6 - 0.2) / (1 - 0.2) = 0.5. The last case is 500 long and is
    // scaled to 100, which gives the knob (-60, 80).
    const Case cases[] = {
        {{0, 0}, {0, 0}, {0, 0}},
        {{15, 0}, {15, 0}, {0, 0}},      // inside the dead zone
        {{0, -20}, {0, -20}, {0, 0}},    // on its edge
        {{60, 0}, {60, 0}, {0.5f, 0}},   // half way past the dead zone
        {{0, -100}, {0, -100}, {0, 1}},  // up on screen is forward
        {{0, 300}, {0, 100}, {0, -1}},   // beyond the radius: clamped
        {{-300, 400}, {-60, 80}, {-0.6f, -0.8f}},
    };
    for (const Case& c : cases) {
        const Vec2 knob = stick.knob(c.finger), axes = stick.axes(c.finger);
        EXPECT_NEAR(knob.x, c.knob.x, 1e-4f) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(knob.y, c.knob.y, 1e-4f) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(axes.x, c.axes.x, 1e-4f) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(axes.y, c.axes.y, 1e-4f) << c.finger.x << "," << c.finger.y;
    }
    // A stick without a radius must read as rest, not as the result of a division by zero.
    EXPECT_EQ(JoystickGeometry{.radius = 0.f}.axes({5, 5}), Vec2(0.f));
}
