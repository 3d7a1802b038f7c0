/*
 * Merges UI draw lists into one vertex array, one index array and a series of runs, each meant as
 * one draw call. A batch joins the last run if the scissor rectangle matches and its texture has,
 * or can get, a unit there; otherwise it opens a new run. Earlier runs are not looked at, which
 * keeps the drawing order.
 */
#include "engine/render/UiDrawRuns.h"

#include <algorithm>

namespace bm {

void UiDrawRuns::build(const std::vector<const UiDrawList*>& lists, int units) {
    units = std::clamp(units, 1, kTextureUnits);
    vertices.clear();
    indices.clear();
    runs.clear();
    badLists = 0;
    for (const UiDrawList* list : lists) {
        if (!list || list->vertices.empty() || list->indices.empty()) continue;
        const auto vertexCount = static_cast<uint32_t>(list->vertices.size());
        if (std::any_of(list->indices.begin(), list->indices.end(),
                        [&](uint32_t i) { return i >= vertexCount; })) {
            ++badLists;
            continue;
        }
        // Indices count from the start of their own list, so they are shifted by the vertices
        // already gathered.
        const auto base = static_cast<uint32_t>(vertices.size());
        for (const UiVertex& v : list->vertices) vertices.push_back({v.position, v.uv, v.color, 0.f});
        for (const UiBatch& b : list->batches) {
            // The sum is widened to size_t so that two large 32-bit values do not wrap round and
            // pass the test.
            if (b.indexCount == 0 || static_cast<size_t>(b.firstIndex) + b.indexCount > list->indices.size())
                continue;
            Run* run = runs.empty() ? nullptr : &runs.back();
            if (run && run->clip != b.clip) run = nullptr;
            int unit = -1;
            if (run) {
                // Searches only the entries in use: a null texture means plain colour, and it
                // would otherwise match an unused null entry.
                const auto end = run->textures.begin() + run->textureCount;
                if (const auto found = std::find(run->textures.begin(), end, b.texture); found != end)
                    unit = static_cast<int>(found - run->textures.begin());
                else if (run->textureCount < units)
                    unit = run->textureCount++;
                else
                    run = nullptr;
            }
            if (!run) {
                // With two units and equal clips, textures A, B, A, C get units 0, 1, 0, and C
                // then opens a second run at unit 0.
                runs.push_back(Run{static_cast<uint32_t>(indices.size()), 0, b.clip, {}, 1});
                run = &runs.back();
                unit = 0;
            }
            run->textures[static_cast<size_t>(unit)] = b.texture;
            for (uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; ++i) {
                const uint32_t index = base + list->indices[i];
                vertices[index].unit = static_cast<float>(unit);
                indices.push_back(index);
            }
            run->indexCount += b.indexCount;
        }
    }
}

}  // namespace bm
