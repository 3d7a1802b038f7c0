// The fallback face: the stroke font that ships inside stb (printable ASCII, drawn as
// rectangles on a grid), rasterised at any size. Crude, but text stays readable on a device
// where no font file could be found.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>

#include "engine/ui/FontFace.h"

namespace bm {
namespace {

// The stroke font's grid: capitals are 7 cells tall above the baseline at row 7; lines are
// 12 cells apart. Ten cells make one em.
constexpr float kCellsPerEm = 10.f;
constexpr float kBaselineRow = 7.f;

struct Box {
    float x0, y0, x1, y1;
};

char printable(char32_t c) {
    return c >= 32 && c < 127 ? static_cast<char>(c) : '?';
}

std::vector<Box> strokes(char c) {
    char text[2] = {c, 0};
    struct Vertex {
        float x, y, z;
        unsigned char rgba[4];
    };
    Vertex buffer[4 * 64];
    const int quads = stb_easy_font_print(0.f, 0.f, text, nullptr, buffer, sizeof(buffer));
    std::vector<Box> boxes;
    for (int q = 0; q < quads; ++q) {
        const Vertex* v = &buffer[q * 4];
        boxes.push_back({std::min(v[0].x, v[2].x), std::min(v[0].y, v[2].y), std::max(v[0].x, v[2].x),
                         std::max(v[0].y, v[2].y)});
    }
    return boxes;
}

class BuiltinFace final : public FontFace {
public:
    float ascent() const override { return 0.8f; }
    float descent() const override { return 0.25f; }
    float lineGap() const override { return 0.15f; }

    float advance(char32_t c) const override {
        char text[2] = {printable(c), 0};
        return static_cast<float>(stb_easy_font_width(text)) / kCellsPerEm;
    }

    GlyphBitmap rasterize(char32_t c, int pixelSize) const override {
        const std::vector<Box> boxes = strokes(printable(c));
        GlyphBitmap g;
        if (boxes.empty()) return g;
        const float s = pixelSize / kCellsPerEm;
        Box bound = boxes[0];
        for (const Box& b : boxes)
            bound = {std::min(bound.x0, b.x0), std::min(bound.y0, b.y0), std::max(bound.x1, b.x1),
                     std::max(bound.y1, b.y1)};
        g.offsetX = static_cast<int>(std::floor(bound.x0 * s));
        g.offsetY = static_cast<int>(std::floor((bound.y0 - kBaselineRow) * s));
        g.width = static_cast<int>(std::ceil(bound.x1 * s)) - g.offsetX;
        g.height = static_cast<int>(std::ceil((bound.y1 - kBaselineRow) * s)) - g.offsetY;
        if (g.width <= 0 || g.height <= 0) return GlyphBitmap{};
        g.coverage.assign(static_cast<size_t>(g.width) * g.height, 0);
        // Strokes overlap at their joints, so their areas cannot simply be summed: mark the
        // covered cells of a 4 x 4 grid a pixel, box by box, then count them.
        constexpr int n = 4;
        const int gw = g.width * n, gh = g.height * n;
        std::vector<uint8_t> cells(static_cast<size_t>(gw) * gh, 0);
        const float cellsPerUnit = s * n;
        for (const Box& b : boxes) {
            // Cell centres inside the box: (cx + 0.5) / cellsPerUnit in [x0, x1).
            const int cx0 =
                std::max(0, static_cast<int>(std::ceil(b.x0 * cellsPerUnit - 0.5f)) - g.offsetX * n);
            const int cx1 =
                std::min(gw, static_cast<int>(std::ceil(b.x1 * cellsPerUnit - 0.5f)) - g.offsetX * n);
            const float top = (b.y0 - kBaselineRow) * cellsPerUnit,
                        bottom = (b.y1 - kBaselineRow) * cellsPerUnit;
            const int cy0 = std::max(0, static_cast<int>(std::ceil(top - 0.5f)) - g.offsetY * n);
            const int cy1 = std::min(gh, static_cast<int>(std::ceil(bottom - 0.5f)) - g.offsetY * n);
            for (int cy = cy0; cy < cy1; ++cy)
                std::fill(cells.begin() + static_cast<std::ptrdiff_t>(cy) * gw + cx0,
                          cells.begin() + static_cast<std::ptrdiff_t>(cy) * gw + std::max(cx0, cx1), 1);
        }
        for (int py = 0; py < g.height; ++py) {
            for (int px = 0; px < g.width; ++px) {
                int hits = 0;
                for (int sy = 0; sy < n; ++sy)
                    for (int sx = 0; sx < n; ++sx)
                        hits += cells[static_cast<size_t>(py * n + sy) * gw + px * n + sx];
                g.coverage[static_cast<size_t>(py) * g.width + px] =
                    static_cast<uint8_t>(hits * 255 / (n * n));
            }
        }
        return g;
    }
};

}  // namespace

std::unique_ptr<FontFace> makeBuiltinFace() {
    return std::make_unique<BuiltinFace>();
}

}  // namespace bm
