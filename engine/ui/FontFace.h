#pragma once
// The shapes and metrics of one typeface. Metrics are in em units: multiply by the pixel
// size (the em square in pixels) to get pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bm {

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    // Top-left corner of the bitmap from the pen position on the baseline (pixels, y down).
    int offsetX = 0;
    int offsetY = 0;
    std::vector<uint8_t> coverage;  // width * height, 0..255
};

class FontFace {
public:
    virtual ~FontFace() = default;
    virtual float ascent() const = 0;   // above the baseline, positive
    virtual float descent() const = 0;  // below the baseline, positive
    virtual float lineGap() const = 0;
    virtual float advance(char32_t c) const = 0;
    virtual float kerning(char32_t /*left*/, char32_t /*right*/) const { return 0.f; }
    virtual GlyphBitmap rasterize(char32_t c, int pixelSize) const = 0;

    float lineHeight() const { return ascent() + descent() + lineGap(); }
};

// A TrueType file (DejaVu Sans); null when the bytes are not a font.
std::unique_ptr<FontFace> makeTrueTypeFace(std::vector<unsigned char> bytes);
// The small bitmap face compiled into the engine, for when no font file can be found.
std::unique_ptr<FontFace> makeBuiltinFace();

}  // namespace bm
