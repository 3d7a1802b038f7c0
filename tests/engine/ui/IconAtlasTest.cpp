// Painted pictures share the icon atlas: one texture for many sprites, each where it was put.
#include <gtest/gtest.h>

#include "engine/ui/IconAtlas.h"
#include "engine/ui/IconPainter.h"

using namespace bm;

TEST(IconAtlas, PicturesShareAPageEachInItsOwnBorderedPlace) {
    const Sprite a = IconPainter(32).disc({0.5f, 0.5f}, 0.4f, {1.f, 0.f, 0.f, 1.f}).sprite("a");
    const Sprite b = IconPainter(32).disc({0.5f, 0.5f}, 0.4f, {0.f, 0.f, 1.f, 1.f}).sprite("b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_EQ(a.pixelSize(), Vec2(32.f));
    // Apart by at least twice the border, so filtering never mixes them.
    const bool apartX = std::abs(a.rect.x - b.rect.x) >= 32.f + 2 * IconAtlas::kBorder;
    const bool apartY = std::abs(a.rect.y - b.rect.y) >= 32.f + 2 * IconAtlas::kBorder;
    EXPECT_TRUE(apartX || apartY);
    // The middle of each is its own colour; the border round it is clear.
    const Vec4 ca = a.texture->pixel(int(a.rect.x) + 16, int(a.rect.y) + 16);
    const Vec4 cb = b.texture->pixel(int(b.rect.x) + 16, int(b.rect.y) + 16);
    EXPECT_GT(ca.x, 0.9f);
    EXPECT_LT(ca.z, 0.1f);
    EXPECT_GT(cb.z, 0.9f);
    EXPECT_EQ(a.texture->pixel(int(a.rect.x) - 1, int(a.rect.y) + 16).w, 0.f);
}

TEST(IconAtlas, AFullPageStartsANewOneAndTooBigAPictureHasItsOwnTexture) {
    const int side = IconAtlas::kPageSize / 2;  // with its border, one a page
    const std::vector<uint8_t> rgba(size_t(side) * side * 4, 200);
    const Sprite first = IconAtlas::add(side, side, rgba, "first");
    const Sprite second = IconAtlas::add(side, side, rgba, "second");
    EXPECT_NE(first.texture, second.texture);
    const int huge = IconAtlas::kPageSize;
    const Sprite own = IconAtlas::add(huge, huge, std::vector<uint8_t>(size_t(huge) * huge * 4, 9), "own");
    EXPECT_EQ(own.texture->width(), huge);
    EXPECT_EQ(own.uvRect(), Vec4(0.f, 0.f, 1.f, 1.f));
    // Bad input: fewer bytes than the size says gives a clear texture of that size, never a read past the
    // end.
    const Sprite bad = IconAtlas::add(8, 8, std::vector<uint8_t>(10, 0), "bad");
    EXPECT_TRUE(bad);
}

TEST(IconAtlas, TheSamePictureAgainIsTheSameSpriteAndPagesNoLongerUsedAreFreed) {
    const std::vector<uint8_t> red(size_t(16) * 16 * 4, 200), blue(size_t(16) * 16 * 4, 90);
    const Sprite a = IconAtlas::add(16, 16, red, "again");
    EXPECT_EQ(IconAtlas::add(16, 16, red, "again"), a);        // a scene built twice shares its icons
    EXPECT_FALSE(IconAtlas::add(16, 16, blue, "again") == a);  // same name, other pixels: a new place
    EXPECT_FALSE(IconAtlas::add(16, 16, red, "other") == a);

    // Fill pages with pictures nobody keeps: they are freed as they fill up.
    const int side = IconAtlas::kPageSize / 2;
    const int before = IconAtlas::livePages();
    for (int k = 0; k < 6; ++k)
        IconAtlas::add(side, side, std::vector<uint8_t>(size_t(side) * side * 4, uint8_t(k)), "filler");
    EXPECT_LE(IconAtlas::livePages(), before + 1);
    // A kept sprite keeps its page alive and its pixels where they were.
    EXPECT_EQ(a.texture->pixel(int(a.rect.x), int(a.rect.y)).x, 200.f / 255.f);
}
