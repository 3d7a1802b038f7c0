#pragma once
// Draws a mesh at its object's transform, one material per sub-mesh. A renderer marked
// `isStatic` is part of the scenery: the render system draws all static renderers that share a
// mesh, material and layer with one instanced call (a city of boxes in a few dozen calls).
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace bm {

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    bool isStatic = false;

    void collect(FrameCollector& out, const CameraView& view) override;
};

}  // namespace bm
