#pragma once
// What a renderer uses to add geometry to one camera's view: frustum tests, draw items, and
// scratch meshes for geometry rebuilt every frame (lines, trails, particles), which the render
// system owns and reuses from frame to frame.
#include <array>
#include <memory>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace bm {

class Renderer;

class FrameCollector {
public:
    FrameCollector(CameraView& view, std::vector<std::unique_ptr<Mesh>>& scratch, size_t& scratchUsed);

    const CameraView& view() const { return view_; }
    // False when the world-space box is wholly outside the camera's frustum, or too small
    // for its distance (see cullBySize).
    bool visible(const Bounds& world) const;
    // From now on a box whose half-diagonal is under `ratio` x its distance from `eye` counts
    // as not visible: small things far off are left out (the shadow pass's casters).
    void cullBySize(Vec3 eye, float ratio) {
        sizeEye_ = eye;
        sizeRatio_ = ratio;
    }
    // One item per sub-mesh of `mesh`, with the renderer's materials.
    // `twoSided`: geometry turned to the camera each frame, drawn without face culling.
    void add(const Renderer& renderer, const Mesh& mesh, const Mat4& model,
             const std::vector<Mat4>* bones = nullptr, bool twoSided = false);
    void addInstanced(const InstanceBatch& batch);
    // A cleared mesh that stays valid until the next frame is collected.
    Mesh& scratchMesh() { return takeScratch(scratch_, scratchUsed_); }
    // The next mesh of a frame's scratch list (`used` counts those handed out), cleared.
    static Mesh& takeScratch(std::vector<std::unique_ptr<Mesh>>& scratch, size_t& used);

    // The white Standard material drawn where a renderer has none.
    static const Material& fallbackMaterial();

private:
    void push(DrawItem item);

    CameraView& view_;
    std::array<Vec4, 6> planes_;
    Vec3 sizeEye_{0.f};
    float sizeRatio_ = 0.f;
    std::vector<std::unique_ptr<Mesh>>& scratch_;
    size_t& scratchUsed_;
};

}  // namespace bm
