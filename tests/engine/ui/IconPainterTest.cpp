#include "engine/ui/IconPainter.h"

#include <gtest/gtest.h>

using namespace bm;

TEST(IconPainter, ShapesCoverInsideLeaveOutsideClearAndSmoothTheirEdges) {
    IconPainter p(32);
    p.disc({0.5f, 0.5f}, 0.26f);
    EXPECT_FLOAT_EQ(p.at(16, 16).w, 1.f);
    EXPECT_FLOAT_EQ(p.at(1, 1).w, 0.f);
    // A pixel the edge crosses is partly covered.
    const float edge = p.at(16 + 8, 16).w;
    EXPECT_GT(edge, 0.f);
    EXPECT_LT(edge, 1.f);

    IconPainter box(32);
    box.polygon({{0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}}, {1.f, 0.f, 0.f, 1.f});
    EXPECT_EQ(box.at(16, 16), Vec4(1.f, 0.f, 0.f, 1.f));
    EXPECT_FLOAT_EQ(box.at(2, 16).w, 0.f);
    // Fewer than three points paint nothing and leave no pending erase behind.
    box.erase().polygon({{0.f, 0.f}, {1.f, 1.f}});
    box.disc({0.5f, 0.5f}, 0.1f, {0.f, 1.f, 0.f, 1.f});
    EXPECT_EQ(box.at(16, 16), Vec4(0.f, 1.f, 0.f, 1.f));
}

TEST(IconPainter, EraseCutsTheNextShapeOutOfWhatIsThereAndHalfClearColoursBlend) {
    IconPainter p(32);
    p.disc({0.5f, 0.5f}, 0.45f).erase().disc({0.5f, 0.5f}, 0.2f);
    EXPECT_FLOAT_EQ(p.at(16, 16).w, 0.f);  // the hole
    EXPECT_FLOAT_EQ(p.at(16, 4).w, 1.f);   // the ring left round it
    // Only the shape after erase() cuts: the next one paints again.
    p.disc({0.5f, 0.5f}, 0.1f, {0.f, 0.f, 1.f, 0.5f});
    EXPECT_NEAR(p.at(16, 16).w, 0.5f, 1e-5f);

    IconPainter over(8);
    over.line({0.f, 0.5f}, {1.f, 0.5f}, 1.f, {1.f, 0.f, 0.f, 1.f})
        .line({0.f, 0.5f}, {1.f, 0.5f}, 1.f, {0.f, 0.f, 1.f, 0.5f});
    const Vec4 c = over.at(4, 4);
    EXPECT_NEAR(c.x, 0.5f, 1e-5f);
    EXPECT_NEAR(c.z, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(c.w, 1.f);

    const auto texture = over.texture("line");
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(texture->wrap, Texture::Wrap::Clamp);
    EXPECT_NEAR(texture->pixel(4, 4).x, 0.5f, 0.01f);
}
