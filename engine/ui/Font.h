#pragma once
// A typeface with its glyph atlas. Texts share fonts through shared_ptr; the default font is
// DejaVu Sans from the system's font folders (or next to the game), and when no such file
// exists the engine's built-in bitmap face, so text always shows.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/FontFace.h"
#include "engine/ui/GlyphAtlas.h"

namespace bm {

class Font {
public:
    // A glyph ready to draw at one pixel size: its atlas slot and its box from the pen.
    struct Glyph {
        GlyphAtlas::Slot slot;
        Vec2 offset{0.f};  // top-left corner from the pen on the baseline, pixels, y down
        Vec2 size{0.f};
        bool visible() const { return slot.width > 0 && slot.height > 0; }
    };

    // The atlas starts at 512 x 512 (or atlasMaxSize if smaller) and grows up to atlasMaxSize.
    Font(std::string name, std::unique_ptr<FontFace> face, bool builtin, int atlasMaxSize = 2048);

    // Shared by every text that names no font. Looked up once.
    static const std::shared_ptr<Font>& defaultFont();
    // The first of `paths` that holds a usable font, else the built-in face (logged once).
    static std::shared_ptr<Font> firstAvailable(const std::vector<std::string>& paths);
    // Null when the file cannot be read or is not a font.
    static std::shared_ptr<Font> fromFile(const std::string& path);
    static std::shared_ptr<Font> builtin(int atlasMaxSize = 2048);
    // Where the default font is looked for, in order.
    static std::vector<std::string> defaultFontPaths();

    const std::string& name() const { return name_; }
    bool isBuiltin() const { return builtin_; }

    // Metrics in pixels for a font size in pixels (the em square).
    float ascent(float px) const { return face_->ascent() * px; }
    float descent(float px) const { return face_->descent() * px; }
    float lineHeight(float px) const { return face_->lineHeight() * px; }
    float advance(char32_t c, float px);
    float kerning(char32_t left, char32_t right, float px) const { return face_->kerning(left, right) * px; }

    // Rasterised on first use at a whole pixel size (1..256).
    const Glyph& glyph(char32_t c, int px);
    const GlyphAtlas& atlas() const { return atlas_; }

private:
    std::string name_;
    std::unique_ptr<FontFace> face_;
    bool builtin_;
    GlyphAtlas atlas_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::unordered_map<char32_t, float> advances_;  // em units
};

}  // namespace bm
