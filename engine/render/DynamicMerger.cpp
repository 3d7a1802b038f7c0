/*
 * Reduces the number of draws by joining small opaque items into shared world-space meshes. A
 * first pass groups items by key, a second appends each group's triangles to a mesh obtained from
 * the caller, and a last one rebuilds the list with each merged item in its first member's place.
 * Merged items point at those meshes, so the caller must keep them alive until the list is drawn,
 * and hand out a separate, empty one per call.
 */
#include "engine/render/DynamicMerger.h"

#include <unordered_map>

namespace bm {

namespace {

// Transparent items stay out because blending depends on their draw order. The material is read
// without a null check, so an item that passes the other tests must have one.
bool mergeable(const DrawItem& item) {
    return !item.batch && item.mesh && item.range.indexCount > 0 &&
           item.range.indexCount <= DynamicMerger::kMaxIndices && !item.material->transparent();
}

struct Group {
    size_t first = 0;  // where the merged item goes
    std::vector<size_t> members;
};

// Appends one item's triangles to `out` in world space, with the material's colour in the
// vertices. `remap` is scratch: mesh vertex -> merged vertex, for this item only.
void append(Mesh& out, const DrawItem& item, bool depthOnly, std::vector<uint32_t>& remap) {
    const Mesh& m = *item.mesh;
    constexpr uint32_t kUnset = ~0u;
    // Reset for each item: a leftover entry would reuse a vertex already placed by another item's
    // transform.
    remap.assign(m.positions.size(), kUnset);
    const Vec4 colour = item.material->color();
    // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1),
    // the normal (1, 1, 0) becomes (0.5, 1, 0) before normalizing.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(item.model)));
    const uint32_t end = std::min<uint32_t>(item.range.firstIndex + item.range.indexCount,
                                            static_cast<uint32_t>(m.indices.size()));
    for (uint32_t i = item.range.firstIndex; i < end; ++i) {
        const uint32_t v = m.indices[i];
        if (v >= m.positions.size()) continue;
        if (remap[v] == kUnset) {
            // Each vertex is copied at its first use and shared afterwards: in an empty mesh,
            // indices 5 6 7 5 7 8 become 0 1 2 0 2 3, with four vertices.
            remap[v] = static_cast<uint32_t>(out.positions.size());
            // A skinned vertex follows its one bone; a rigid one the item's model.
            const Mat4* bone = nullptr;
            if (item.bones && !item.bones->empty()) {
                // A missing or out-of-range bone index falls back to bone 0.
                const size_t b = v < m.boneIndices.size() ? m.boneIndices[v] : 0;
                bone = &(*item.bones)[b < item.bones->size() ? b : 0];
            }
            const Mat4& model = bone ? *bone : item.model;
            out.positions.push_back(Vec3(model * Vec4(m.positions[v], 1.f)));
            if (!depthOnly) {
                const Vec3 n = v < m.normals.size() ? m.normals[v] : Vec3(0.f, 1.f, 0.f);
                out.normals.push_back(Vector3::normalized(bone ? Mat3(*bone) * n : normalMatrix * n));
                out.uvs.push_back(v < m.uvs.size() ? m.uvs[v] : Vec2(0.f));
                // The material's colour must go in here, as the merged item keeps only its first
                // member's material.
                out.colors.push_back(colour * (v < m.colors.size() ? m.colors[v] : Vec4(1.f)));
            }
        }
        out.indices.push_back(remap[v]);
    }
}

}  // namespace

void DynamicMerger::merge(std::vector<DrawItem>& items, Mode mode, const std::function<Mesh&()>& scratch) {
    const bool depthOnly = mode == Mode::DepthOnly;
    // Groups in the order their first item comes, so the result is the same run to run.
    std::vector<Group> groups;
    std::unordered_map<uint64_t, size_t> byKey;
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (!mergeable(item)) continue;
        // For depth only, the key stays 0, so all mergeable items share one group whatever their
        // material.
        uint64_t key = 0;
        if (!depthOnly) {
            const bool twoSided = item.twoSided || item.material->doubleSided;
            // The low bit separates two-sided items from one-sided ones: a look key of 21 gives 43
            // or 42.
            key = item.material->lookKey() * 2 + (twoSided ? 1 : 0);
        }
        // A new key gets the index of the group about to be pushed; a known key keeps its own.
        auto [it, added] = byKey.try_emplace(key, groups.size());
        if (added) groups.push_back({i, {}});
        groups[it->second].members.push_back(i);
    }

    std::vector<bool> taken(items.size(), false);
    std::vector<DrawItem> merged(items.size());
    std::vector<bool> replaced(items.size(), false);
    std::vector<uint32_t> remap;
    for (const Group& g : groups) {
        if (g.members.size() < 2) continue;  // alone it draws as cheaply as it is
        Mesh& mesh = scratch();
        mesh.name = "Merged";
        for (size_t i : g.members) {
            append(mesh, items[i], depthOnly, remap);
            taken[i] = true;
        }
        mesh.touch();
        DrawItem& out = merged[g.first];
        out = items[g.first];
        out.mesh = &mesh;
        out.range = {0, static_cast<uint32_t>(mesh.indices.size())};
        // The vertices are already in world space, so a model matrix or bones left here would move
        // them twice.
        out.model = Mat4(1.f);
        out.bones = nullptr;
        out.colourInVertices = true;
        replaced[g.first] = true;
    }

    std::vector<DrawItem> result;
    result.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // A group's first item is both replaced and taken, so this test must come first. With A
        // and C merged, A B C D becomes M B D.
        if (replaced[i])
            result.push_back(merged[i]);
        else if (!taken[i])
            result.push_back(items[i]);
    }
    items = std::move(result);
}

}  // namespace bm
