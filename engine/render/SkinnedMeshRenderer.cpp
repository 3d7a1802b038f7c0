#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/FrameCollector.h"

namespace bm {

const std::vector<Mat4>& SkinnedMeshRenderer::boneMatrices() {
    const size_t count = std::min<size_t>(bones.size(), kMaxBones);
    if (bones.size() > count && !warned_) {
        warned_ = true;
        Log::warning(gameObject().name() + ": a skinned mesh may use " + std::to_string(kMaxBones) +
                     " bones; the rest follow the object");
    }
    matrices_.assign(kMaxBones, transform().localToWorldMatrix());
    for (size_t i = 0; i < count; ++i) {
        // A bone that is gone leaves its vertices with the object rather than at the origin.
        const Transform* bone = bones[i].get();
        const Mat4 world = bone ? bone->localToWorldMatrix() : transform().localToWorldMatrix();
        const bool bound = sharedMesh && i < sharedMesh->bindPoses.size();
        matrices_[i] = bound ? world * sharedMesh->bindPoses[i] : world;
    }
    return matrices_;
}

Mesh SkinnedMeshRenderer::bakeMesh() {
    Mesh out;
    if (!sharedMesh) return out;
    out = *sharedMesh;
    const std::vector<Mat4>& m = boneMatrices();
    for (size_t v = 0; v < out.positions.size(); ++v) {
        const uint8_t b = v < out.boneIndices.size() ? out.boneIndices[v] : 0;
        const Mat4& bone = m[b < m.size() ? b : 0];
        out.positions[v] = Vec3(bone * Vec4(out.positions[v], 1.f));
        if (v < out.normals.size()) out.normals[v] = Vector3::normalized(Mat3(bone) * out.normals[v]);
    }
    out.boneIndices.clear();
    out.bindPoses.clear();
    return out;
}

void SkinnedMeshRenderer::collect(FrameCollector& out, const CameraView&) {
    if (!sharedMesh) return;
    const std::vector<Mat4>& m = boneMatrices();
    // Bounds from the bone positions, padded by the mesh's own size: cheap and never too tight
    // for a body whose limbs stay near their bones.
    const Bounds local = sharedMesh->bounds();
    const float pad = glm::length(local.extents());
    Bounds world;
    world.min = world.max = Vec3(transform().localToWorldMatrix()[3]);
    for (size_t i = 0; i < std::min<size_t>(bones.size(), kMaxBones); ++i) world.encapsulate(Vec3(m[i][3]));
    world.min -= Vec3(pad);
    world.max += Vec3(pad);
    if (!out.visible(world)) return;
    out.add(*this, *sharedMesh, Mat4(1.f), &matrices_);
}

}  // namespace bm
