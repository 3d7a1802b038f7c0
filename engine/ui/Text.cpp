#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/Font.h"

namespace bm {

Font& Text::usedFont() const { return font ? *font : *Font::defaultFont(); }

TextLayout Text::layoutAt(const std::vector<TextRun>& runs, int size, const UiPlacement& where) const {
    TextSettings s;
    s.unitScale = where.pixelsPerUnit();
    s.pixelSize = static_cast<float>(size) * s.unitScale;
    s.color = color;
    s.alignment = alignment;
    s.wrap = wrap;
    s.truncate = truncate;
    s.lineSpacing = lineSpacing;
    return layoutText(runs, usedFont(), s, where.screen.size());
}

const TextLayout& Text::layoutFor(const UiPlacement& where) {
    Key key{text, &usedFont(), fontSize, minSize, maxSize, lineSpacing, where.pixelsPerUnit(), where.screen.size(),
            color, alignment, richText, wrap, truncate, bestFit};
    if (cached_ && key == cachedKey_) return layout_;
    const std::vector<TextRun> runs = richText ? parseRichText(text) : std::vector<TextRun>{TextRun{text}};
    if (!bestFit) {
        shownSize_ = fontSize;
        layout_ = layoutAt(runs, fontSize, where);
    } else {
        // The largest size that fits; the smallest when none does.
        int lo = std::max(1, std::min(minSize, maxSize)), hi = std::max(lo, maxSize);
        layout_ = layoutAt(runs, lo, where);
        shownSize_ = lo;
        while (lo < hi) {
            const int mid = (lo + hi + 1) / 2;
            TextLayout attempt = layoutAt(runs, mid, where);
            if (attempt.fits) {
                lo = mid;
                layout_ = std::move(attempt);
                shownSize_ = mid;
            } else {
                hi = mid - 1;
            }
        }
    }
    cachedKey_ = std::move(key);
    cached_ = true;
    return layout_;
}

void Text::populate(UiDrawList& list, const UiPlacement& where) {
    if (text.empty()) return;
    const TextLayout& layout = layoutFor(where);
    Font& f = usedFont();
    const Vec4 tint = stateTint() * Vec4(1.f, 1.f, 1.f, alphaFactor());
    for (const LaidGlyph& g : layout.glyphs) {
        if (g.codepoint == U' ' || g.codepoint == U'\t') continue;
        const Font::Glyph& glyph = f.glyph(g.codepoint, g.pixelSize);
        if (!glyph.visible()) continue;
        // Whole pixels keep the glyph bitmap sharp.
        const float x = std::round(where.screen.x + g.pen.x) + glyph.offset.x;
        const float y = std::round(where.screen.y + g.pen.y) + glyph.offset.y;
        list.addRect({x, y, glyph.size.x, glyph.size.y}, g.color * tint, f.atlas().texture(), f.atlas().uv(glyph.slot));
    }
}

}  // namespace bm
