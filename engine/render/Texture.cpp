/*
 * Keeps an RGBA8 buffer that holds exactly width * height * 4 bytes, whatever amount of data a
 * caller passes in. Edits raise the revision number, and the renderer uploads again when that
 * number differs from the one it last saw.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace bm {
namespace {
// Clamps to 0..1, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}
}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), rgba_(std::move(rgba)) {
    // Missing bytes become 255, so a texture made without data is opaque white; surplus bytes are
    // cut off.
    rgba_.resize(static_cast<size_t>(width_) * height_ * 4, 255);
}

std::shared_ptr<Texture> Texture::solid(Vec4 color) {
    auto t = std::make_shared<Texture>(1, 1);
    t->setPixel(0, 0, color);
    return t;
}

void Texture::setPixels(std::vector<uint8_t> rgba) {
    rgba.resize(static_cast<size_t>(width_) * height_ * 4, 255);
    rgba_ = std::move(rgba);
    ++revision_;
}

void Texture::setPixel(int x, int y, Vec4 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = toByte(c.x);
    p[1] = toByte(c.y);
    p[2] = toByte(c.z);
    p[3] = toByte(c.w);
    ++revision_;
}

void Texture::writeRegion(int x, int y, int width, int height, const uint8_t* rgba) {
    // Clips the columns. With x = -2 and width = 5, x0 is 0 and x1 is 3, so each row skips two
    // source pixels and copies three.
    const int x0 = std::max(x, 0), x1 = std::min(x + width, width_);
    if (!rgba || x1 <= x0) return;
    for (int row = std::max(y, 0); row < std::min(y + height, height_); ++row)
        std::copy_n(rgba + (static_cast<size_t>(row - y) * width + (x0 - x)) * 4,
                    static_cast<size_t>(x1 - x0) * 4, &rgba_[(static_cast<size_t>(row) * width_ + x0) * 4]);
    ++revision_;
}

Vec4 Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Vec4(0.f);
    const uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    return Vec4(p[0], p[1], p[2], p[3]) / 255.f;
}

}  // namespace bm
