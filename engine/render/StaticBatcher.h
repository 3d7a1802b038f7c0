#pragma once
// Groups the static mesh renderers by mesh, sub-mesh, material and layer into instance
// batches. The groups are rebuilt only when a member changes (enabled, destroyed, given another
// mesh, material or layer, or moved): one cheap comparison a renderer a frame.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace bm {

class MeshRenderer;

class StaticBatcher {
public:
    void add(MeshRenderer& r);
    bool remove(MeshRenderer& r);  // false when it was not a member
    // The batches for this frame; rebuilds them first when a member changed.
    const std::vector<std::unique_ptr<InstanceBatch>>& batches();
    size_t memberCount() const { return places_.size(); }
    // How many times the groups were rebuilt (tests check that steady frames do not).
    int rebuildCount() const { return rebuilds_; }

private:
    struct Member {
        MeshRenderer* renderer;  // null once removed, until the next rebuild compacts the list
        // What the groups were built from.
        const Mesh* mesh = nullptr;
        std::vector<const Material*> materials;
        int layer = 0;
        Mat4 model{1.f};
    };
    bool changed(const Member& m) const;
    static void snapshot(Member& m);
    void rebuild();
    void compact();

    std::vector<Member> members_;
    // Where each renderer sits in members_: a scene unloading removes thousands of renderers,
    // and a search and an erase each would make that quadratic.
    std::unordered_map<const MeshRenderer*, size_t> places_;
    std::vector<std::unique_ptr<InstanceBatch>> batches_;
    bool dirty_ = true;
    int rebuilds_ = 0;
};

}  // namespace bm
