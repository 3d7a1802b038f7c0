/*
 * Lays out styled text in three passes. layoutText() decodes each run, measures its characters and
 * feeds them to a LineBuilder, which breaks them into lines. The second pass stacks the lines from
 * the top-left corner and gives each glyph a pen position, stopping at the first line it has to
 * drop. Alignment comes last, as a shift of finished lines, because it needs the final line widths
 * and the total height.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"

namespace bm {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Item {
    char32_t c;
    float px;
    Vec4 color;
    float advance;
};

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Starts with one empty line, so lines.back() is valid from the first call and an empty text still
// yields a line with a height.
struct LineBuilder {
    const TextSettings& settings;
    Font& font;
    float boxWidth;
    std::vector<std::vector<Item>> lines{1};

    void add(const Item& item) {
        if (item.c == U'\n') {
            lines.emplace_back();
            return;
        }
        std::vector<Item>& line = lines.back();
        // A space does not start a new line; it may hang past the edge, and visibleWidth() leaves
        // it out. The line must already hold something, or a glyph wider than the box would leave
        // an empty line above it.
        if (settings.wrap && boxWidth > 0.f && !isSpace(item.c) && !line.empty() &&
            width(line) + item.advance > boxWidth + 0.01f) {
            // Break after the last space if there is one, else between letters.
            auto lastSpace =
                std::find_if(line.rbegin(), line.rend(), [](const Item& i) { return isSpace(i.c); });
            std::vector<Item> carried;
            if (lastSpace != line.rend()) {
                // base() points just past the space, so the space stays on the old line and the
                // unfinished word moves down. If "ab cd" is full when "e" arrives, "ab " stays and
                // "cd" opens the next line, followed by "e".
                const auto cut = lastSpace.base();
                carried.assign(cut, line.end());
                line.erase(cut, line.end());
            }
            lines.push_back(std::move(carried));
        }
        lines.back().push_back(item);
    }

    static float width(const std::vector<Item>& line) {
        float w = 0.f;
        for (const Item& i : line) w += i.advance;
        return w;
    }
};

float visibleWidth(const std::vector<Item>& line) {
    size_t n = line.size();
    while (n > 0 && isSpace(line[n - 1].c)) --n;
    float w = 0.f;
    for (size_t i = 0; i < n; ++i) w += line[i].advance;
    return w;
}

}  // namespace

// The first byte gives the number of continuation bytes and the top bits; each continuation byte
// adds six more. E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            c = b & 0x07;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        if (!ok || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(kReplacement);
            // Skips one byte only, so a valid character right after a broken sequence is still
            // read. Continuation bytes left behind each become a replacement of their own.
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

TextLayout layoutText(const std::vector<TextRun>& runs, Font& font, const TextSettings& settings, Vec2 box) {
    LineBuilder builder{settings, font, box.x};
    char32_t previous = 0;
    for (const TextRun& run : runs) {
        const float px = run.size ? *run.size * settings.unitScale : settings.pixelSize;
        const Vec4 color = run.color.value_or(settings.color);
        for (char32_t c : decodeUtf8(run.text)) {
            if (c == U'\r') continue;
            float advance = 0.f;
            if (c != U'\n') {
                advance = font.advance(c, px);
                if (previous && !builder.lines.back().empty()) advance += font.kerning(previous, c, px);
            }
            builder.add({c, px, color, advance});
            previous = c == U'\n' ? 0 : c;
        }
    }

    TextLayout out;
    float y = 0.f;
    for (size_t li = 0; li < builder.lines.size(); ++li) {
        const std::vector<Item>& items = builder.lines[li];
        float px = 0.f;
        // The largest character sets the height and baseline of the whole line; a line without
        // characters uses the default size.
        for (const Item& i : items) px = std::max(px, i.px);
        if (px <= 0.f) px = settings.pixelSize;
        const float height = font.lineHeight(px) * settings.lineSpacing;
        // In a box 30 high with lines of 14, two lines end at 28 and the third would end at 42, so
        // it and all after it are dropped.
        if (settings.truncate && li > 0 && y + height > box.y + 0.01f) {
            out.fits = false;
            break;
        }
        TextLine line;
        line.firstGlyph = out.glyphs.size();
        line.glyphCount = items.size();
        line.width = visibleWidth(items);
        line.top = y;
        line.height = height;
        const float baseline = y + font.ascent(px);
        float x = 0.f;
        for (const Item& i : items) {
            out.glyphs.push_back({i.c, static_cast<int>(std::lround(i.px)), Vec2(x, baseline), i.color});
            x += i.advance;
        }
        out.lines.push_back(line);
        out.extent.x = std::max(out.extent.x, line.width);
        y += height;
    }
    out.extent.y = y;
    // Catches what the loop lets through: a first line taller than the box, and overflow with
    // truncation or wrapping off. Best fit in Text decides by this flag.
    if (out.extent.y > box.y + 0.01f || (!settings.wrap && out.extent.x > box.x + 0.01f)) out.fits = false;

    // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, so column 2 and
    // row 1. Reordering the enum breaks this.
    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    const float dy = row == 0 ? 0.f : (row == 1 ? (box.y - out.extent.y) * 0.5f : box.y - out.extent.y);
    for (TextLine& line : out.lines) {
        line.left = column == 0 ? 0.f : (column == 1 ? (box.x - line.width) * 0.5f : box.x - line.width);
        line.top += dy;
        for (size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
            out.glyphs[g].pen.x += line.left;
            out.glyphs[g].pen.y += dy;
        }
    }
    return out;
}

}  // namespace bm
