#pragma once
// Moving geometry drawn in few calls: the small meshes of a frame's opaque list (car parts,
// people, props) whose materials look alike but for their colour are put together, in world
// space, into one mesh per look, the colours carried by the vertices. Each frame's meshes are
// built again in scratch meshes. Instanced batches, transparent geometry and meshes too big to
// copy each frame are left as they are.
#include <functional>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace bm {

class DynamicMerger {
public:
    // Items of more indices than this are drawn on their own.
    static constexpr uint32_t kMaxIndices = 12000;

    enum class Mode {
        ByLook,     // one mesh per material look (the colour pass)
        DepthOnly,  // one mesh for everything: only positions matter (the shadow pass)
    };

    // Replaces the mergeable items of `items` by one item per group, each at the place of the
    // group's first item. `scratch` hands out a cleared mesh that lives until the next frame.
    static void merge(std::vector<DrawItem>& items, Mode mode, const std::function<Mesh&()>& scratch);
};

}  // namespace bm
