// The only place that compiles stb_truetype.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "engine/ui/FontFace.h"

namespace bm {
namespace {

// Serves metrics and glyph bitmaps from a font held in memory. init() must succeed before anything
// else is called. The metrics are for an em of one pixel, so they have to be multiplied by the
// pixel size.
class TrueTypeFace final : public FontFace {
public:
    explicit TrueTypeFace(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}

    bool init() {
        // The stb calls below take no length, so data too short for a font file's 12-byte header
        // is turned away first.
        if (bytes_.size() < 12) return false;
        const int offset = stbtt_GetFontOffsetForIndex(bytes_.data(), 0);
        if (offset < 0 || !stbtt_InitFont(&info_, bytes_.data(), offset)) return false;
        perEm_ = stbtt_ScaleForMappingEmToPixels(&info_, 1.f);
        int a = 0, d = 0, g = 0;
        stbtt_GetFontVMetrics(&info_, &a, &d, &g);
        ascent_ = a * perEm_;
        // stb reports the descent as negative below the baseline; the sign is flipped to give a
        // distance.
        descent_ = -d * perEm_;
        lineGap_ = g * perEm_;
        return perEm_ > 0.f;
    }

    float ascent() const override { return ascent_; }
    float descent() const override { return descent_; }
    float lineGap() const override { return lineGap_; }

    float advance(char32_t c) const override {
        int adv = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info_, static_cast<int>(c), &adv, &bearing);
        return adv * perEm_;
    }

    float kerning(char32_t l, char32_t r) const override {
        return stbtt_GetCodepointKernAdvance(&info_, static_cast<int>(l), static_cast<int>(r)) * perEm_;
    }

    GlyphBitmap rasterize(char32_t c, int pixelSize) const override {
        GlyphBitmap g;
        const float scale = stbtt_ScaleForMappingEmToPixels(&info_, static_cast<float>(pixelSize));
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // The box is relative to the pen on the baseline with y down, so y0 is negative for a
        // glyph that rises above it. A box from (1, -10) to (8, 0) gives a bitmap of 7 by 10 with
        // offset (1, -10).
        stbtt_GetCodepointBitmapBox(&info_, static_cast<int>(c), scale, scale, &x0, &y0, &x1, &y1);
        g.width = x1 - x0;
        g.height = y1 - y0;
        g.offsetX = x0;
        g.offsetY = y0;
        // Characters without an outline, such as a space, end here with a default bitmap.
        if (g.width <= 0 || g.height <= 0) return GlyphBitmap{};
        g.coverage.assign(static_cast<size_t>(g.width) * g.height, 0);
        stbtt_MakeCodepointBitmap(&info_, g.coverage.data(), g.width, g.height, g.width, scale, scale,
                                  static_cast<int>(c));
        return g;
    }

private:
    std::vector<unsigned char> bytes_;  // stb reads the font in place
    stbtt_fontinfo info_{};
    float perEm_ = 0.f, ascent_ = 0.f, descent_ = 0.f, lineGap_ = 0.f;
};

}  // namespace

// Takes over the font data; null when init() rejects it.
std::unique_ptr<FontFace> makeTrueTypeFace(std::vector<unsigned char> bytes) {
    auto face = std::make_unique<TrueTypeFace>(std::move(bytes));
    if (!face->init()) return nullptr;
    return face;
}

}  // namespace bm
