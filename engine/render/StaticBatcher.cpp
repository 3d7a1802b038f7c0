/*
 * Groups static mesh renderers into instance batches that are kept between frames. add and remove
 * only edit the member list and mark it dirty; batches() compares each member with its last
 * snapshot and rebuilds everything if anything differs.
 */
#include "engine/render/StaticBatcher.h"

#include <atomic>
#include <map>
#include <tuple>

#include "engine/render/MeshRenderer.h"

namespace bm {
namespace {
uint64_t nextBatchId() {
    // Starts at 1, so 0 stays the id of a batch that was never given one.
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace

void StaticBatcher::add(MeshRenderer& r) {
    // The index stored is the one the push_back below fills; adding a renderer twice changes
    // nothing.
    if (!places_.try_emplace(&r, members_.size()).second) return;
    members_.push_back({&r});
    dirty_ = true;
}

bool StaticBatcher::remove(MeshRenderer& r) {
    const auto place = places_.find(&r);
    if (place == places_.end()) return false;
    // Emptied rather than erased, so the other indices in places_ stay right until compact().
    // Setting dirty_ keeps batches() from passing this null to changed().
    members_[place->second].renderer = nullptr;
    places_.erase(place);
    dirty_ = true;
    return true;
}

void StaticBatcher::snapshot(Member& m) {
    MeshRenderer& r = *m.renderer;
    m.mesh = r.mesh.get();
    m.materials.clear();
    for (auto& mat : r.materials) m.materials.push_back(mat.get());
    m.layer = r.gameObject().layer();
    m.model = r.transform().localToWorldMatrix();
}

bool StaticBatcher::changed(const Member& m) const {
    const MeshRenderer& r = *m.renderer;
    if (r.mesh.get() != m.mesh || r.gameObject().layer() != m.layer ||
        r.materials.size() != m.materials.size())
        return true;
    for (size_t i = 0; i < m.materials.size(); ++i)
        if (r.materials[i].get() != m.materials[i]) return true;
    return r.transform().localToWorldMatrix() != m.model;
}

void StaticBatcher::compact() {
    // Order kept: batches are made in first-appearance order.
    std::erase_if(members_, [](const Member& m) { return m.renderer == nullptr; });
    // Erasing shifts later members: with entry 0 gone, entry 2 becomes 1, and a stale index would
    // make remove() empty the wrong one.
    for (size_t i = 0; i < members_.size(); ++i) places_[members_[i].renderer] = i;
}

const std::vector<std::unique_ptr<InstanceBatch>>& StaticBatcher::batches() {
    if (!dirty_)
        for (const Member& m : members_)  // no removed member while clean
            if (changed(m)) {
                dirty_ = true;
                break;
            }
    if (dirty_) rebuild();
    return batches_;
}

void StaticBatcher::rebuild() {
    dirty_ = false;
    ++rebuilds_;
    batches_.clear();
    compact();
    // Ordered by first appearance so the draw order is stable from run to run.
    using Key = std::tuple<uint64_t, uint32_t, const Material*, int>;
    std::map<Key, size_t> index;
    for (Member& m : members_) {
        // Taken even for members skipped below, so changed() compares them with their present
        // state next time.
        snapshot(m);
        MeshRenderer& r = *m.renderer;
        if (!r.mesh || r.mesh->indices.empty()) continue;
        const Bounds local = r.mesh->bounds();
        for (uint32_t s = 0; s < r.mesh->subMeshCount(); ++s) {
            // The last material repeats: with 2 materials, sub-mesh 3 uses slot 1.
            const size_t slot = r.materials.empty() ? 0 : std::min<size_t>(s, r.materials.size() - 1);
            std::shared_ptr<const Material> mat = r.materials.empty() ? nullptr : r.materials[slot];
            const Key key{r.mesh->id(), s, mat.get(), m.layer};
            // A new key maps to the position its batch is about to take at the end of batches_.
            auto [it, fresh] = index.try_emplace(key, batches_.size());
            if (fresh) {
                auto b = std::make_unique<InstanceBatch>();
                b->mesh = r.mesh;
                b->subMesh = s;
                b->material = mat;
                b->layer = m.layer;
                b->id = nextBatchId();
                batches_.push_back(std::move(b));
            }
            InstanceBatch& b = *batches_[it->second];
            const Bounds world = local.transformed(m.model);
            // The first instance sets the box outright, so the default bounds do not count towards
            // it.
            if (b.models.empty()) b.bounds = world;
            b.bounds.encapsulate(world.min);
            b.bounds.encapsulate(world.max);
            b.models.push_back(m.model);
        }
    }
}

}  // namespace bm
