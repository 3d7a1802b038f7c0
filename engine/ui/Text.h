#pragma once
// A text on the UI: font size in canvas units, colour, one of nine alignments, wrapping, line
// spacing, optional best fit (the largest size between minSize and maxSize that fits the
// rectangle) and the rich-text tags of RichText.h.
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace bm {

class Font;

class Text : public Graphic {
public:
    Text() { color = Vec4(0.196f, 0.196f, 0.196f, 1.f); }

    std::string text;
    std::shared_ptr<Font> font;  // null: Font::defaultFont()
    int fontSize = 14;
    float lineSpacing = 1.f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;      // false: lines run past the right edge
    bool truncate = true;  // false: lines run past the bottom edge
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;

    // The layout for a placement (cached while nothing that shapes it changes).
    const TextLayout& layoutFor(const UiPlacement& where);
    // The size best fit chose in the last layout (fontSize without best fit).
    int shownSize() const { return shownSize_; }
    Font& usedFont() const;

    void populate(UiDrawList& list, const UiPlacement& where) override;

private:
    // Everything but the string that shapes the layout.
    struct Key {
        const Font* font = nullptr;
        int fontSize = 0, minSize = 0, maxSize = 0;
        float lineSpacing = 0.f, pixelsPerUnit = 0.f;
        Vec2 box{0.f};
        Vec4 color{0.f};
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool richText = false, wrap = false, truncate = false, bestFit = false;
        bool operator==(const Key&) const = default;
    };
    TextLayout layoutAt(const std::vector<TextRun>& runs, int size, const UiPlacement& where) const;

    // The glyph quads of the last layout, kept while the layout, the place on the screen and
    // the font's atlas texture stay the same (most texts do not change from frame to frame).
    struct Quad {
        UiRect rect;
        Vec4 uv;
        Vec4 color;
    };
    void buildQuads(const UiPlacement& where);

    Key cachedKey_;
    std::string cachedText_;
    bool cached_ = false;
    TextLayout layout_;
    int shownSize_ = 0;
    uint64_t layoutVersion_ = 0;
    std::vector<Quad> quads_;
    uint64_t quadsVersion_ = 0;
    Vec2 quadsOrigin_{0.f};
    const Texture* quadsAtlas_ = nullptr;
};

}  // namespace bm
