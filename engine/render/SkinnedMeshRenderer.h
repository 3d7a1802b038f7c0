#pragma once
// Draws a mesh whose vertices follow bones: each vertex is bound to one bone (rigid skinning)
// by the mesh's boneIndices, and the bones are Transforms (usually children of this object)
// that an animator poses. A vertex moves with its bone's world matrix times the mesh's bind
// pose of that bone (identity when the mesh has none: vertices are given in bone space).
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace bm {

class SkinnedMeshRenderer : public Renderer {
public:
    // The most bones one mesh may use (the GPU's uniform space on phones).
    static constexpr int kMaxBones = 48;

    std::shared_ptr<Mesh> sharedMesh;
    std::vector<Ref<Transform>> bones;

    // The world matrices the bones move their vertices by this frame.
    const std::vector<Mat4>& boneMatrices();
    // The posed mesh in world space, computed on the CPU (tests, picking, effects).
    Mesh bakeMesh();

    void collect(FrameCollector& out, const CameraView& view) override;

private:
    std::vector<Mat4> matrices_;
    bool warned_ = false;
};

}  // namespace bm
