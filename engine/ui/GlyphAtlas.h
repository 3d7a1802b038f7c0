#pragma once
// One texture that holds the rasterised glyphs of a font: white, coverage in alpha. Glyphs
// are packed in shelves. A full atlas grows (the glyphs keep their pixel places, so only
// texture coordinates change); a full atlas at the largest size starts over empty, and the
// font then rasterises again what it draws. Draw lists already built keep the old texture
// alive, so nothing drawn this frame goes wrong.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Texture.h"

namespace bm {

class GlyphAtlas {
public:
    struct Slot {
        int x = 0, y = 0, width = 0, height = 0;
    };

    explicit GlyphAtlas(int initialSize = 512, int maxSize = 2048);

    // Copies a coverage bitmap in. Empty when it could not fit even after growing: the atlas
    // has then started over (generation() changed) and the caller must forget its slots.
    std::optional<Slot> place(int width, int height, const uint8_t* coverage);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Changes whenever earlier slots stop being valid.
    uint32_t generation() const { return generation_; }
    // Texture coordinates of a slot in the current texture.
    Vec4 uv(const Slot& s) const;

private:
    bool fits(int width, int height) const;
    void grow();
    void startOver();

    int maxSize_;
    std::shared_ptr<Texture> texture_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace bm
