#pragma once
// Gathers a frame's screen draw lists into as few draw calls as the order allows. Batches
// follow one another in list order; consecutive batches with the same scissor rectangle share
// one call as long as they use at most kTextureUnits different textures (plain colour counts
// as one), each vertex carrying the unit of its batch's texture. Drawing the runs in order
// blends exactly as drawing the batches one by one would.
//
// A list whose indices name vertices it does not have is left out whole; a batch reaching
// past its list's indices is left out. Each batch's vertices are its own (as UiDrawList's
// builders make them), so a vertex takes the unit of the batch that names it.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiDrawList.h"

namespace bm {

struct UiDrawRuns {
    static constexpr int kTextureUnits = 8;

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Vec4 color;
        float unit = 0.f;
    };
    struct Run {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        Vec4 clip{0.f};
        // Texture per unit; a null entry past `textureCount` is unused, one inside is plain colour.
        std::array<std::shared_ptr<const Texture>, kTextureUnits> textures;
        int textureCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Run> runs;
    int badLists = 0;  // lists left out for naming vertices they do not have

    // Replaces the contents with the runs of `lists`; `units` (1..kTextureUnits) is how many
    // textures one call may use.
    void build(const std::vector<const UiDrawList*>& lists, int units = kTextureUnits);
};

}  // namespace bm
