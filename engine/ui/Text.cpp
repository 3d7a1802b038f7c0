/*
 * Turns a string and its style into glyph quads, in two cached stages. populate() first brings the
 * layout up to date through layoutFor(), then has buildQuads() turn its glyphs into screen
 * rectangles if the layout version, the origin on the screen or the atlas texture has changed. The
 * state tint and the alpha factor are multiplied in as the quads are handed to the draw list, so a
 * fade or a highlight reuses both stages.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/Font.h"

namespace bm {

Font& Text::usedFont() const {
    return font ? *font : *Font::defaultFont();
}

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
    // The key holds the size of the box but not its position: a text that only moves keeps its
    // layout and rebuilds just its quads.
    const Key key{&usedFont(),
                  fontSize,
                  minSize,
                  maxSize,
                  lineSpacing,
                  where.pixelsPerUnit(),
                  where.screen.size(),
                  color,
                  alignment,
                  richText,
                  wrap,
                  truncate,
                  bestFit};
    if (cached_ && key == cachedKey_ && text == cachedText_) return layout_;
    // The counter starts at 0 like quadsVersion_, so the first layout is number 1 and its quads
    // count as out of date.
    ++layoutVersion_;
    const std::vector<TextRun> runs = richText ? parseRichText(text) : std::vector<TextRun>{TextRun{text}};
    if (!bestFit) {
        shownSize_ = fontSize;
        layout_ = layoutAt(runs, fontSize, where);
    } else {
        // The largest size that fits; the smallest when none does.
        int lo = std::max(1, std::min(minSize, maxSize)), hi = std::max(lo, maxSize);
        // Laid out before the search, so that layout_ and shownSize_ hold a result even when no
        // larger size fits.
        layout_ = layoutAt(runs, lo, where);
        shownSize_ = lo;
        while (lo < hi) {
            // Rounds up, so that lo = mid makes progress: with lo 10 and hi 11, rounding down
            // would try 10 for ever. From 10 to 40 the first try is 25; if it fits the next is 33,
            // else 17.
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
    cachedKey_ = key;
    cachedText_ = text;
    cached_ = true;
    return layout_;
}

void Text::buildQuads(const UiPlacement& where) {
    Font& f = usedFont();
    // A glyph rasterised here may grow the atlas or start it over, which moves the texture
    // coordinates of the glyphs before it: then build again (everything is cached by then).
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Texture* atlasBefore = f.atlas().texture().get();
        quads_.clear();
        for (const LaidGlyph& g : layout_.glyphs) {
            if (g.codepoint == U' ' || g.codepoint == U'\t') continue;
            const Font::Glyph& glyph = f.glyph(g.codepoint, g.pixelSize);
            if (!glyph.visible()) continue;
            // Whole pixels keep the glyph bitmap sharp.
            const float x = std::round(where.screen.x + g.pen.x) + glyph.offset.x;
            const float y = std::round(where.screen.y + g.pen.y) + glyph.offset.y;
            quads_.push_back({{x, y, glyph.size.x, glyph.size.y}, f.atlas().uv(glyph.slot), g.color});
        }
        if (f.atlas().texture().get() == atlasBefore) break;
    }
    quadsVersion_ = layoutVersion_;
    quadsOrigin_ = where.screen.min();
    quadsAtlas_ = f.atlas().texture().get();
}

void Text::populate(UiDrawList& list, const UiPlacement& where) {
    if (text.empty()) return;
    // The returned reference is not needed: buildQuads() reads layout_, which this call has just
    // refreshed.
    layoutFor(where);
    Font& f = usedFont();
    if (quadsVersion_ != layoutVersion_ || quadsOrigin_ != where.screen.min() ||
        quadsAtlas_ != f.atlas().texture().get())
        buildQuads(where);
    const Vec4 tint = stateTint() * Vec4(1.f, 1.f, 1.f, alphaFactor());
    const std::shared_ptr<const Texture> atlas = f.atlas().texture();
    for (const Quad& q : quads_) list.addRect(q.rect.xywh(), q.color * tint, atlas, q.uv);
}

}  // namespace bm
