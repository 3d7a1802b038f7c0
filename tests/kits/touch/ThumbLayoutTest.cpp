#include "kits/touch/ThumbLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using bm::touch::ThumbLayout;

TEST(ThumbLayout, MainButtonsAreAboutTwelveMillimetresOnAPhoneAndStayReadableOnADesktop) {
    struct Case {
        const char* screen;
        float dpi, pixelsPerUnit, sizeScale;
        float mainMillimetres;  // across on the screen; 0: the desktop floor in canvas units
    };
    const Case cases[] = {
        {"phone 2340x1080 at 400 dpi", 400.f, 1.656f, 1.f, 12.f},
        {"phone 1280x720 at 320 dpi", 320.f, 1.f, 1.f, 12.f},
        {"tablet 2048x1536 at 264 dpi", 264.f, 1.847f, 1.f, 12.f},
        {"desktop 1280x720 at 96 dpi", 96.f, 1.f, 1.f, 0.f},
        {"phone, larger by the setting", 400.f, 1.656f, 1.5f, 18.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const auto m = ThumbLayout::metrics(c.dpi, c.pixelsPerUnit, c.sizeScale, 12.f, 8.5f);
        const float millimetres = m.main * c.pixelsPerUnit / c.dpi * 25.4f;
        if (c.mainMillimetres > 0.f)
            EXPECT_NEAR(millimetres, c.mainMillimetres, 0.1f);
        else
            EXPECT_GE(m.main, 90.f);  // 24 mm on a monitor: big enough to read and click
        EXPECT_LT(m.secondary, m.main);
        EXPECT_GT(m.gap, 0.f);
    }
    // A setting that is not a number keeps the normal size; an extreme one is held in range.
    const auto normal = ThumbLayout::metrics(400.f, 1.656f, 1.f, 12.f, 8.5f);
    EXPECT_FLOAT_EQ(
        ThumbLayout::metrics(400.f, 1.656f, std::numeric_limits<float>::quiet_NaN(), 12.f, 8.5f).main,
        normal.main);
    EXPECT_FLOAT_EQ(ThumbLayout::metrics(400.f, 1.656f, 100.f, 12.f, 8.5f).main, normal.main * 2.f);
}

TEST(ThumbLayout, ArcsGoRoundTheSpotOutwardsWithoutTouchingEachOther) {
    ThumbLayout layout;
    const auto m = ThumbLayout::metrics(96.f, 1.f, 1.f, 12.f, 8.5f);
    using Slot = ThumbLayout::Slot;
    const bm::Vec2 spot = layout.position({ThumbLayout::Side::Right, 0, 90.f, true}, m);
    EXPECT_LT(spot.x, 0.f);  // from the right edge, inwards
    EXPECT_GT(spot.y, 0.5f * m.main);
    float previous = 0.f;
    for (int ring = 1; ring <= 4; ++ring) {
        const Slot up{ThumbLayout::Side::Right, ring, 90.f, ring == 1};
        const Slot across{ThumbLayout::Side::Right, ring, 180.f, ring == 1};
        const float radius = glm::length(layout.position(up, m) - spot);
        EXPECT_NEAR(glm::length(layout.position(across, m) - spot), radius, 1e-3f);
        EXPECT_NEAR(layout.position(up, m).x, spot.x, 1e-3f);  // straight up
        EXPECT_LT(layout.position(across, m).x, spot.x);       // towards the middle
        const float inner = ring == 1 ? 0.5f * m.main : 0.5f * m.secondary;
        EXPECT_GT(radius - previous, inner + (ring == 2 ? 0.5f * m.main : 0.5f * m.secondary));
        previous = radius;
    }
    // The left side mirrors it round the stick.
    layout.stickCentre = {200.f, 200.f};
    const bm::Vec2 left = layout.position({ThumbLayout::Side::Left, 1, 180.f, true}, m);
    EXPECT_GT(left.x, 200.f + 0.5f * layout.stickSize);
    EXPECT_NEAR(left.y, 200.f, 1e-3f);
}
