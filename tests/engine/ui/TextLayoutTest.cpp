#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "tests/support/UiScene.h"

using namespace bm;
using namespace bm::test;

namespace {

TextLayout lay(Font& font, const std::string& text, Vec2 box, TextAnchor align = TextAnchor::UpperLeft,
               bool wrap = true, float px = 20.f) {
    TextSettings s;
    s.pixelSize = px;
    s.alignment = align;
    s.wrap = wrap;
    return layoutText(parseRichText(text), font, s, box);
}

std::string lineText(const TextLayout& l, size_t i) {
    std::string out;
    for (size_t g = l.lines[i].firstGlyph; g < l.lines[i].firstGlyph + l.lines[i].glyphCount; ++g)
        out += static_cast<char>(l.glyphs[g].codepoint);
    return out;
}

// Both faces must lay out alike: the file font where it exists, and the built-in fallback.
std::vector<std::shared_ptr<Font>> fonts() {
    return {Font::defaultFont(), Font::builtin()};
}

}  // namespace

TEST(TextLayout, WrapsAtSpacesAndBreaksLongWords) {
    for (auto& font : fonts()) {
        const float word = font->advance('m', 20.f) * 4;  // "mmmm"
        const float space = font->advance(' ', 20.f);
        // Room for two words a line.
        const Vec2 box(word * 2 + space + 1.f, 1000.f);
        TextLayout l = lay(*font, "mmmm mmmm mmmm mmmm mmmm", box);
        ASSERT_EQ(l.lines.size(), 3u) << font->name();
        EXPECT_EQ(lineText(l, 0), "mmmm mmmm ");
        EXPECT_EQ(lineText(l, 2), "mmmm");
        for (const TextLine& line : l.lines) EXPECT_LE(line.width, box.x) << font->name();
        EXPECT_TRUE(l.fits);

        // A word wider than the box breaks between letters.
        TextLayout longWord = lay(*font, "mmmmmmmmmm", Vec2(word, 1000.f));
        EXPECT_EQ(longWord.lines.size(), 3u) << font->name();
        // Without wrapping it runs on, and no longer fits.
        TextLayout unwrapped = lay(*font, "mmmm mmmm mmmm", box, TextAnchor::UpperLeft, false);
        EXPECT_EQ(unwrapped.lines.size(), 1u);
        EXPECT_FALSE(unwrapped.fits);
        // Explicit newlines always break.
        EXPECT_EQ(lay(*font, "a\nb\n\nc", box).lines.size(), 4u);
    }
}

TEST(TextLayout, NineAlignmentsPlaceTheBlock) {
    for (auto& font : fonts()) {
        const Vec2 box(300.f, 200.f);
        const float width = lay(*font, "Play", box).lines[0].width;
        const float height = font->lineHeight(20.f);
        struct Case {
            TextAnchor anchor;
            float left, top;
        } cases[] = {
            {TextAnchor::UpperLeft, 0, 0},
            {TextAnchor::UpperCenter, (300 - width) / 2, 0},
            {TextAnchor::UpperRight, 300 - width, 0},
            {TextAnchor::MiddleLeft, 0, (200 - height) / 2},
            {TextAnchor::MiddleCenter, (300 - width) / 2, (200 - height) / 2},
            {TextAnchor::MiddleRight, 300 - width, (200 - height) / 2},
            {TextAnchor::LowerLeft, 0, 200 - height},
            {TextAnchor::LowerCenter, (300 - width) / 2, 200 - height},
            {TextAnchor::LowerRight, 300 - width, 200 - height},
        };
        for (const Case& k : cases) {
            TextLayout l = lay(*font, "Play", box, k.anchor);
            ASSERT_EQ(l.lines.size(), 1u);
            EXPECT_NEAR(l.lines[0].left, k.left, 0.01f) << font->name() << " " << static_cast<int>(k.anchor);
            EXPECT_NEAR(l.lines[0].top, k.top, 0.01f) << font->name() << " " << static_cast<int>(k.anchor);
            EXPECT_NEAR(l.glyphs[0].pen.y, k.top + font->ascent(20.f), 0.01f);
        }
    }
}

TEST(TextLayout, SizesTruncationAndTrailingSpaces) {
    auto font = Font::defaultFont();
    // A <size> run makes its line taller.
    TextSettings s;
    s.pixelSize = 20.f;
    s.unitScale = 2.f;  // canvas scale 2: <size=30> is 60 pixels
    TextLayout l = layoutText(parseRichText("<size=30>70</size>%"), *font, s, Vec2(500, 500));
    EXPECT_EQ(l.glyphs[0].pixelSize, 60);
    EXPECT_EQ(l.glyphs[2].pixelSize, 20);
    EXPECT_NEAR(l.lines[0].height, font->lineHeight(60.f), 0.01f);

    // Lines below the box are dropped; the first always shows.
    const float h = font->lineHeight(20.f);
    TextLayout cut = lay(*font, "a\nb\nc", Vec2(100, h * 2 + 1));
    EXPECT_EQ(cut.lines.size(), 2u);
    EXPECT_FALSE(cut.fits);
    EXPECT_EQ(lay(*font, "a\nb", Vec2(100, 1)).lines.size(), 1u);

    // Trailing spaces do not push a right-aligned line off the edge.
    TextLayout right = lay(*font, "Go   ", Vec2(200, 100), TextAnchor::UpperRight);
    EXPECT_NEAR(right.lines[0].left + right.lines[0].width, 200.f, 0.01f);

    // Invalid UTF-8 is shown as replacement characters, never read past the end.
    EXPECT_EQ(decodeUtf8("a\xC3"), (std::u32string{U'a', 0xFFFD}));
    EXPECT_EQ(decodeUtf8("\xE2\x82\xAC"), std::u32string{0x20AC});
    EXPECT_EQ(decodeUtf8("\xFF"
                         "b"),
              (std::u32string{0xFFFD, U'b'}));
}

TEST(TextComponent, BestFitChoosesTheLargestSizeThatFits) {
    Text* text = nullptr;
    UiWorld w([&](Scene& s) {
        GameObject& c = uiCanvas(s, "Canvas");
        GameObject& o = uiRect(s, "Label", c, {0, 0}, {200, 40});
        text = &o.addComponent<Text>();
        text->text = "Claim Today's Reward!";
        text->bestFit = true;
        text->minSize = 6;
        text->maxSize = 60;
        text->wrap = false;
    });
    const UiNode* node = nullptr;
    w.frame();
    node = w.ui().tree().nodeOf(text->gameObject());
    ASSERT_NE(node, nullptr);
    const TextLayout& l = text->layoutFor(node->placement);
    EXPECT_TRUE(l.fits);
    EXPECT_GT(text->shownSize(), 6);
    EXPECT_LT(text->shownSize(), 60);
    EXPECT_LE(l.extent.x, 200.f);
    // One size larger would not fit.
    Text bigger;
    bigger.text = text->text;
    bigger.wrap = false;
    bigger.fontSize = text->shownSize() + 1;
    EXPECT_FALSE(bigger.layoutFor(node->placement).fits);
}

TEST(FontLookup, MissingFileFallsBackToTheBuiltInFaceWithOneLogLine) {
    std::vector<std::string> lines;
    const int id = Log::addListener([&](LogLevel, const std::string& t) { lines.push_back(t); });
    auto font = Font::firstAvailable({"/nonexistent/DejaVuSans.ttf", "/etc/hostname"});  // absent; not a font
    Log::removeListener(id);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->isBuiltin());
    EXPECT_EQ(lines.size(), 1u);
    // It still draws: letters rasterise into the atlas.
    const Font::Glyph& g = font->glyph('A', 24);
    EXPECT_TRUE(g.visible());
    EXPECT_GT(g.size.y, 10.f);
    EXPECT_LT(g.offset.y, 0.f);  // above the baseline
    EXPECT_FALSE(font->glyph(' ', 24).visible());
    // The system's DejaVu is found where it is installed.
    if (std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) {
        EXPECT_FALSE(Font::defaultFont()->isBuiltin());
    }
}
