/*
 * Turns meshes and instance batches into draw items for one camera. Each item gets a material and
 * a distance from the camera, then goes to the view's transparent or opaque list by the material's
 * blend. The add methods do not cull, so callers test visible() themselves first. The collector
 * keeps references to the view, the scratch list and its counter, which must all outlive it.
 */
#include "engine/render/FrameCollector.h"

#include "engine/render/Renderer.h"

namespace bm {

FrameCollector::FrameCollector(CameraView& view, std::vector<std::unique_ptr<Mesh>>& scratch,
                               size_t& scratchUsed)
    : view_(view), scratch_(scratch), scratchUsed_(scratchUsed) {
    // Planes of the clip volume -w <= x, y, z <= w, as rows of the view-projection matrix.
    const Mat4 m = glm::transpose(view.projection * view.view);
    // After the transpose m[i] is a row, so -w <= x becomes dot(m[3] + m[0], p) >= 0, and likewise
    // for the rest. The planes are not normalized: their sign is usable, their value is not a
    // distance.
    planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
}

bool FrameCollector::visible(const Bounds& b) const {
    // The default ratio of 0 turns this test off. With a ratio of 0.01, a box 100 units away needs
    // a half-diagonal of at least 1.
    if (sizeRatio_ > 0.f && glm::length(b.extents()) < sizeRatio_ * glm::length(b.center() - sizeEye_))
        return false;
    for (const Vec4& p : planes_) {
        // The corner furthest along the plane's normal.
        const Vec3 far(p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y,
                       p.z >= 0 ? b.max.z : b.min.z);
        // When even this corner is behind the plane, the whole box is. A box outside near a
        // frustum's edge can still pass all six planes, so the test errs towards drawing.
        if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < 0.f) return false;
    }
    return true;
}

const Material& FrameCollector::fallbackMaterial() {
    static const Material fallback(ShaderKind::Standard, Vec4(1.f));
    return fallback;
}

void FrameCollector::push(DrawItem item) {
    const bool transparent = item.material->transparent();
    (transparent ? view_.transparent : view_.opaque).push_back(item);
}

void FrameCollector::add(const Renderer& renderer, const Mesh& mesh, const Mat4& model,
                         const std::vector<Mat4>* bones, bool twoSided) {
    const float distance = glm::length(Vec3(model[3]) - view_.position);
    for (size_t i = 0; i < mesh.subMeshCount(); ++i) {
        const SubMesh range = mesh.subMesh(i);
        if (range.indexCount == 0) continue;
        const Material* m = renderer.materialFor(i);
        // The item points at the mesh and the bones, so both must live until the view is drawn.
        push({&mesh, range, m ? m : &fallbackMaterial(), model, nullptr, bones, distance, twoSided});
    }
}

void FrameCollector::addInstanced(const InstanceBatch& batch) {
    DrawItem item;
    item.mesh = batch.mesh.get();
    item.range = batch.mesh->subMesh(batch.subMesh);
    item.material = batch.material ? batch.material.get() : &fallbackMaterial();
    item.batch = &batch;
    item.distance = glm::length(batch.bounds.center() - view_.position);
    push(item);
}

Mesh& FrameCollector::takeScratch(std::vector<std::unique_ptr<Mesh>>& scratch, size_t& used) {
    // The list grows only when every mesh is handed out. The unique_ptrs keep earlier references
    // valid when the vector reallocates.
    if (used == scratch.size()) scratch.push_back(std::make_unique<Mesh>());
    Mesh& m = *scratch[used++];
    m.clear();
    return m;
}

}  // namespace bm
