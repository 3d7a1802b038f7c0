/*
 * Submits the renderer's mesh with its world matrix, once the mesh's bounds, moved into world
 * space, pass the collector's visibility test.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/FrameCollector.h"

namespace bm {

void MeshRenderer::collect(FrameCollector& out, const CameraView&) {
    if (!mesh) return;
    const Mat4& model = transform().localToWorldMatrix();
    if (!out.visible(mesh->bounds().transformed(model))) return;
    out.add(*this, *mesh, model);
}

}  // namespace bm
