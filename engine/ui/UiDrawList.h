#pragma once
// What the screen-space UI hands the renderer each frame: textured, coloured triangles in
// screen pixels (origin top-left, y down), drawn in order after the 3D scene, without depth
// test or face culling. Text arrives as quads on a font atlas texture.
//
// Any engine system that draws on the screen (the UI, house ads, the touch controls)
// implements UiDrawListSource; the renderer draws every source's list in system order.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace bm {

struct UiVertex {
    Vec2 position;  // pixels
    Vec2 uv;
    Vec4 color;  // multiplies the texture
};

struct UiBatch {
    std::shared_ptr<const Texture> texture;  // null: plain colour
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    // Scissor rectangle in pixels (x, y, width, height); width 0: none.
    Vec4 clip{0.f};
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiBatch> batches;

    void clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
    // Appends a quad (corners clockwise from top-left) with the given texture, merging into
    // the last batch when the texture and clip match.
    void addQuad(const Vec2 corners[4], const Vec2 uvs[4], Vec4 color,
                 const std::shared_ptr<const Texture>& texture = nullptr, Vec4 clip = Vec4(0.f)) {
        const auto base = static_cast<uint32_t>(vertices.size());
        for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], color});
        if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip)
            batches.push_back({texture, static_cast<uint32_t>(indices.size()), 0, clip});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
        batches.back().indexCount += 6;
    }
    // An axis-aligned rectangle (x, y, width, height) in pixels.
    void addRect(Vec4 rect, Vec4 color, const std::shared_ptr<const Texture>& texture = nullptr,
                 Vec4 uvRect = Vec4(0.f, 0.f, 1.f, 1.f), Vec4 clip = Vec4(0.f)) {
        const Vec2 c[4] = {{rect.x, rect.y},
                           {rect.x + rect.z, rect.y},
                           {rect.x + rect.z, rect.y + rect.w},
                           {rect.x, rect.y + rect.w}};
        const Vec2 uv[4] = {{uvRect.x, uvRect.y},
                            {uvRect.x + uvRect.z, uvRect.y},
                            {uvRect.x + uvRect.z, uvRect.y + uvRect.w},
                            {uvRect.x, uvRect.y + uvRect.w}};
        addQuad(c, uv, color, texture, clip);
    }
};

class UiDrawListSource {
public:
    virtual ~UiDrawListSource() = default;
    // The list for this frame, built before the renderer's render(); null when nothing to draw.
    virtual const UiDrawList* uiDrawList() const = 0;
};

}  // namespace bm
