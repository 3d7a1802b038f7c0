/*
 * Packs coverage bitmaps left to right on shelves stacked down a square texture. Placing a bitmap
 * tries the current shelf, then a new one, then doubles the texture up to the limit, and as a last
 * resort empties it and reports failure. Growth swaps in a new texture object but keeps the pixel
 * places, so slots survive it while texture coordinates must be computed again.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace bm {
namespace {
constexpr int kPadding = 1;  // keeps linear filtering from bleeding a neighbour in

// Texels are white even at alpha 0, so filtering at a glyph's edge changes its alpha and not its
// colour. The kept texture must be no larger than the new one, as its rows are copied to the
// top-left corner.
std::shared_ptr<Texture> blankTexture(int w, int h, const std::shared_ptr<Texture>& keep = nullptr) {
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4, 255);
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;
    if (keep) {
        const std::vector<uint8_t>& old = keep->pixels();
        const size_t row = static_cast<size_t>(keep->width()) * 4;
        for (int y = 0; y < keep->height(); ++y)
            std::memcpy(&pixels[static_cast<size_t>(y) * w * 4], &old[y * row], row);
    }
    auto t = std::make_shared<Texture>(w, h, std::move(pixels));
    t->name = "glyph atlas";
    t->wrap = Texture::Wrap::Clamp;
    return t;
}
}  // namespace

GlyphAtlas::GlyphAtlas(int initialSize, int maxSize) : maxSize_(std::max(maxSize, initialSize)) {
    texture_ = blankTexture(initialSize, initialSize);
}

bool GlyphAtlas::fits(int w, int h) const {
    const int W = texture_->width(), H = texture_->height();
    // Nothing lies below the current shelf yet, so it may still deepen for a taller glyph.
    if (shelfX_ + w + kPadding <= W && shelfY_ + std::max(shelfHeight_, h + kPadding) <= H) return true;
    // On a new shelf below the current one.
    return w + kPadding <= W && shelfY_ + shelfHeight_ + h + kPadding <= H;
}

void GlyphAtlas::grow() {
    const int w = std::min(texture_->width() * 2, maxSize_), h = std::min(texture_->height() * 2, maxSize_);
    texture_ = blankTexture(w, h, texture_);
}

void GlyphAtlas::startOver() {
    texture_ = blankTexture(texture_->width(), texture_->height());
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++generation_;
}

std::optional<GlyphAtlas::Slot> GlyphAtlas::place(int w, int h, const uint8_t* coverage) {
    // An empty slot differs from nullopt: such a bitmap would not fit an empty atlas either, so
    // starting over would lose glyphs for nothing.
    if (w <= 0 || h <= 0 || w + kPadding > maxSize_ || h + kPadding > maxSize_) return Slot{};
    while (!fits(w, h) && texture_->width() < maxSize_) grow();
    if (!fits(w, h)) {
        startOver();
        return std::nullopt;
    }
    // Testing the width is enough, because wherever fits() finds height for a new shelf, the
    // current shelf has that height too.
    if (shelfX_ + w + kPadding > texture_->width()) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    const Slot s{shelfX_, shelfY_, w, h};
    shelfX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h + kPadding);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            texture_->setPixel(s.x + x, s.y + y,
                               Vec4(1.f, 1.f, 1.f, coverage[static_cast<size_t>(y) * w + x] / 255.f));
    return s;
}

Vec4 GlyphAtlas::uv(const Slot& s) const {
    const float W = static_cast<float>(texture_->width()), H = static_cast<float>(texture_->height());
    // A slot at x 128 in a 512 texture gives u 0.25, and 0.125 once the texture has grown to 1024.
    return {s.x / W, s.y / H, s.width / W, s.height / H};
}

}  // namespace bm
