/*
 * Builds fonts from a file or the built-in face and serves their scaled advances and rasterised
 * glyphs from two caches. Advances are kept in em units, so one entry serves every size, while
 * glyphs are kept per character and pixel size. The glyph cache stores places in the atlas, so the
 * two must be emptied together.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/app/Platform.h"
#include "engine/core/Log.h"

namespace bm {
namespace {

constexpr const char* kDefaultFile = "DejaVuSans.ttf";

}  // namespace

Font::Font(std::string name, std::unique_ptr<FontFace> face, bool builtin, int atlasMaxSize)
    : name_(std::move(name)),
      face_(std::move(face)),
      builtin_(builtin),
      atlas_(std::min(512, atlasMaxSize), atlasMaxSize) {}

std::vector<std::string> Font::defaultFontPaths() {
    return deviceServices()->fontFiles(kDefaultFile);
}

std::shared_ptr<Font> Font::fromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto face = makeTrueTypeFace(std::move(bytes));
    if (!face) return nullptr;
    return std::make_shared<Font>(std::filesystem::path(path).stem().string(), std::move(face), false);
}

std::shared_ptr<Font> Font::builtin(int atlasMaxSize) {
    return std::make_shared<Font>("builtin", makeBuiltinFace(), true, atlasMaxSize);
}

std::shared_ptr<Font> Font::firstAvailable(const std::vector<std::string>& paths) {
    for (const std::string& p : paths)
        if (auto f = fromFile(p)) return f;
    Log::warning(std::string("ui: no usable font file (") + kDefaultFile +
                 "); texts use the built-in bitmap font");
    return builtin();
}

const std::shared_ptr<Font>& Font::defaultFont() {
    static const std::shared_ptr<Font> font = firstAvailable(defaultFontPaths());
    return font;
}

float Font::advance(char32_t c, float px) {
    auto it = advances_.find(c);
    if (it == advances_.end()) it = advances_.emplace(c, face_->advance(c)).first;
    return it->second * px;
}

// The returned reference holds until a later call makes the atlas start over, which clears the
// map; adding other glyphs does not move it.
const Font::Glyph& Font::glyph(char32_t c, int px) {
    px = std::clamp(px, 1, 256);
    // The clamped size is at most 256 and fits in the low 16 bits, so keys cannot collide:
    // character 65 at 32 pixels gives 65 * 65536 + 32 = 4259872.
    const uint64_t key = (static_cast<uint64_t>(c) << 16) | static_cast<uint64_t>(px);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    const GlyphBitmap bitmap = face_->rasterize(c, px);
    std::optional<GlyphAtlas::Slot> slot = atlas_.place(bitmap.width, bitmap.height, bitmap.coverage.data());
    if (!slot) {
        // The atlas started over: every cached slot is gone.
        glyphs_.clear();
        // The failed call left an empty atlas at its largest size, so the same bitmap fits now.
        // Bitmaps with no area or beyond the size limit never get here, as they receive an empty
        // slot instead.
        slot = atlas_.place(bitmap.width, bitmap.height, bitmap.coverage.data());
    }
    Glyph g;
    g.slot = slot.value_or(GlyphAtlas::Slot{});
    g.offset = Vec2(static_cast<float>(bitmap.offsetX), static_cast<float>(bitmap.offsetY));
    g.size = Vec2(static_cast<float>(bitmap.width), static_cast<float>(bitmap.height));
    return glyphs_.emplace(key, g).first->second;
}

}  // namespace bm
