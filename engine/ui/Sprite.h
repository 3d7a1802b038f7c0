#pragma once
// A picture for an image: a texture and, optionally, the part of it to show.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace bm {

struct Sprite {
    std::shared_ptr<const Texture> texture;
    // The part of the texture in pixels (x, y from the top-left, width, height); a zero
    // width means the whole texture.
    Vec4 rect{0.f};
    std::string name;

    explicit operator bool() const { return texture != nullptr; }
    Vec2 pixelSize() const {
        if (!texture) return Vec2(0.f);
        if (rect.z > 0.f && rect.w > 0.f) return {rect.z, rect.w};
        return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    }
    // The part as texture coordinates (u, v, width, height), v = 0 at the top row.
    Vec4 uvRect() const {
        if (!texture || rect.z <= 0.f || rect.w <= 0.f) return {0.f, 0.f, 1.f, 1.f};
        const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
        return {rect.x / w, rect.y / h, rect.z / w, rect.w / h};
    }
    bool operator==(const Sprite& o) const { return texture == o.texture && rect == o.rect; }
};

}  // namespace bm
