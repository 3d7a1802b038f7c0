#pragma once
// An RGBA8 image in memory, made in code or loaded from a file. The renderer uploads it when
// it first draws it and again whenever its revision changes, so code may edit pixels freely.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace bm {

class Texture {
public:
    enum class Filter { Nearest, Linear };
    enum class Wrap { Repeat, Clamp };

    Texture(int width, int height, std::vector<uint8_t> rgba = {});
    // A 1x1 texture of one colour.
    static std::shared_ptr<Texture> solid(Vec4 color);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return rgba_; }
    // Replaces the pixels (width * height * 4 bytes) and bumps the revision.
    void setPixels(std::vector<uint8_t> rgba);
    void setPixel(int x, int y, Vec4 color);
    // Copies a width x height RGBA picture (rows top first) with its top-left corner at (x, y)
    // and bumps the revision; whatever falls outside the texture is left out.
    void writeRegion(int x, int y, int width, int height, const uint8_t* rgba);
    Vec4 pixel(int x, int y) const;
    // Call after editing through setPixel() so the renderer uploads again.
    void touch() { ++revision_; }
    uint64_t revision() const { return revision_; }

    std::string name;
    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Repeat;
    // At most this much anisotropic filtering where the driver has it (surfaces seen at a
    // grazing angle, such as facades down a street); 1 is plain trilinear.
    float anisotropy = 1.f;

private:
    int width_;
    int height_;
    std::vector<uint8_t> rgba_;
    uint64_t revision_ = 1;
};

}  // namespace bm
