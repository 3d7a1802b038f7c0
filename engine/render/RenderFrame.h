#pragma once
// What the renderer draws in one frame, built on the CPU by the render system (with any
// backend, so tests can read it) and handed to the GL backend.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/UiDrawList.h"

namespace bm {

// Static geometry of one mesh, sub-mesh, material and layer, drawn with one instanced call.
struct InstanceBatch {
    std::shared_ptr<const Mesh> mesh;
    uint32_t subMesh = 0;
    std::shared_ptr<const Material> material;
    int layer = 0;
    std::vector<Mat4> models;
    Bounds bounds;    // world space, around every instance
    uint64_t id = 0;  // unique per rebuilt batch: the GPU keeps its instance buffer by it
};

struct DrawItem {
    const Mesh* mesh = nullptr;
    SubMesh range;
    const Material* material = nullptr;
    Mat4 model{1.f};
    const InstanceBatch* batch = nullptr;      // instanced: `model` unused
    const std::vector<Mat4>* bones = nullptr;  // skinned: world matrix per bone
    float distance = 0.f;                      // from the camera, for back-to-front sorting
    bool twoSided = false;
};

struct CameraView {
    const Camera* camera = nullptr;
    Mat4 view{1.f};
    Mat4 projection{1.f};
    Vec3 position{0.f};
    Vec4 pixelRect{0.f};  // x, y from the top-left, w, h
    CameraClear clear = CameraClear::Skybox;
    Vec4 background{0.f};
    float farPlane = 1000.f;
    bool fog = true;                    // the frame's fog applies to this view
    std::vector<DrawItem> opaque;       // instanced batches first, then by material
    std::vector<DrawItem> transparent;  // far to near
};

struct Sun {
    Vec3 direction{0.f, -1.f, 0.f};  // the way the light travels
    Vec3 color{0.f};                 // colour x intensity; zero without a light
};

// The sun's shadow map for this frame: an orthographic box along the sun fitted round what the
// main camera sees near it, and the opaque casters inside that box. Off when the quality level
// has no shadow map or there is no sun.
struct ShadowPass {
    bool enabled = false;
    int size = 0;        // texels along each side of the map
    float distance = 0;  // metres from the box's centre to its side; shadows fade out before it
    Vec3 centre{0.f};
    Mat4 view{1.f};
    Mat4 projection{1.f};
    std::vector<DrawItem> casters;
};

struct RenderFrame {
    int width = 0, height = 0;
    std::vector<CameraView> views;
    Sun sun;
    Vec3 ambient{0.f};
    bool fog = false;
    Vec3 fogColor{0.f};
    float fogStart = 0.f, fogEnd = 0.f;
    const Material* sky = nullptr;
    bool detailTextures = true;
    ShadowPass shadow;
    std::vector<const UiDrawList*> ui;
};

struct RenderStats {
    int drawCalls = 0;
    long long triangles = 0;
    double ms = 0.0;
};

}  // namespace bm
