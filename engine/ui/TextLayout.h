#pragma once
// Places the characters of styled runs inside a box: line breaks at spaces (a word longer than
// the box breaks between letters), explicit newlines, nine alignments, line spacing, and
// dropping the lines that do not fit below the box. Pure arithmetic on font metrics, so it
// runs headless and tests can check it.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"

namespace bm {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextSettings {
    float pixelSize = 14.f;  // runs without a <size> tag
    float unitScale = 1.f;   // pixels per unit of a <size> tag
    Vec4 color{1.f};         // runs without a <color> tag
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = true;  // drop lines below the box (the first line always stays)
    float lineSpacing = 1.f;
};

struct LaidGlyph {
    char32_t codepoint = 0;
    int pixelSize = 0;
    Vec2 pen{0.f};  // on the baseline, pixels from the box's top-left corner
    Vec4 color{1.f};
};

struct TextLine {
    size_t firstGlyph = 0;
    size_t glyphCount = 0;
    float left = 0.f;   // from the box's left edge
    float width = 0.f;  // without trailing spaces
    float top = 0.f;
    float height = 0.f;
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;  // spaces included (they have pens too)
    std::vector<TextLine> lines;
    Vec2 extent{0.f};  // widest line, height of all kept lines
    bool fits = true;  // nothing dropped and (without wrapping) no line wider than the box
};

TextLayout layoutText(const std::vector<TextRun>& runs, Font& font, const TextSettings& settings, Vec2 box);
// UTF-8 to code points; an invalid byte reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace bm
