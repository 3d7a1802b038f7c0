#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "tests/support/UiScene.h"

using namespace bm;
using namespace bm::test;

TEST(GlyphAtlas, GrowsKeepingGlyphsThenStartsOverWhenFull) {
    GlyphAtlas atlas(16, 32);
    const std::vector<uint8_t> block(10 * 10, 200);
    auto first = atlas.place(10, 10, block.data());
    ASSERT_TRUE(first);
    const auto* small = atlas.texture().get();
    // The second block does not fit in 16 x 16: the atlas doubles and keeps the first.
    auto second = atlas.place(10, 10, block.data());
    ASSERT_TRUE(second);
    EXPECT_NE(atlas.texture().get(), small);
    EXPECT_EQ(atlas.texture()->width(), 32);
    EXPECT_NEAR(atlas.texture()->pixel(first->x + 5, first->y + 5).w, 200 / 255.f, 1e-3f);
    EXPECT_NEAR(atlas.texture()->pixel(second->x + 5, second->y + 5).w, 200 / 255.f, 1e-3f);
    EXPECT_EQ(atlas.texture()->pixel(31, 31), Vec4(1, 1, 1, 0));  // white, no coverage
    EXPECT_EQ(atlas.uv(*first), Vec4(first->x / 32.f, first->y / 32.f, 10 / 32.f, 10 / 32.f));

    const uint32_t generation = atlas.generation();
    int placed = 2;
    while (atlas.place(10, 10, block.data())) ++placed;
    EXPECT_EQ(placed, 4);  // 2 x 2 blocks of 11 with padding in 32 x 32
    EXPECT_NE(atlas.generation(), generation);
    // After starting over there is room again, from the top-left corner.
    auto again = atlas.place(10, 10, block.data());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->x, 0);
    EXPECT_EQ(again->y, 0);
    // Too large for any atlas: an empty slot, nothing breaks.
    auto huge = atlas.place(100, 100, std::vector<uint8_t>(100 * 100).data());
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->width, 0);
}

TEST(GlyphAtlas, TextStaysDrawableWhenTheAtlasStartsOver) {
    // More letters and sizes than a small atlas holds: every frame still draws every letter
    // with a texture that holds it.
    std::vector<Text*> texts;
    const auto font = Font::builtin(128);
    UiWorld w([&](Scene& s) {
        GameObject& c = uiCanvas(s, "Canvas");
        for (int i = 0; i < 6; ++i) {
            Text& t = uiRect(s, "T" + std::to_string(i), c, {0, 0}, {1280, 720}).addComponent<Text>();
            t.font = font;
            texts.push_back(&t);
        }
    });
    const GlyphAtlas& atlas = texts[0]->usedFont().atlas();
    const uint32_t before = atlas.generation();
    for (int frame = 0; frame < 3; ++frame) {
        for (size_t i = 0; i < texts.size(); ++i) {
            texts[i]->text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
            texts[i]->fontSize = 16 + static_cast<int>(i) * 4 + frame;
        }
        w.frame();
        const UiDrawList& list = *w.ui().uiDrawList();
        size_t quads = 0;
        for (const UiBatch& b : list.batches) {
            ASSERT_NE(b.texture, nullptr);
            quads += b.indexCount / 6;
        }
        EXPECT_EQ(quads, texts.size() * 36);
        // Every quad's texture coordinates fall inside its texture.
        for (const UiVertex& v : list.vertices) {
            EXPECT_GE(v.uv.x, 0.f);
            EXPECT_LE(v.uv.x, 1.f);
            EXPECT_GE(v.uv.y, 0.f);
            EXPECT_LE(v.uv.y, 1.f);
        }
    }
    EXPECT_NE(atlas.generation(), before);
}
