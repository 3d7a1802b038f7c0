#pragma once
// Meshes the engine makes in code: the primitives scenes are built from. Each is centred on
// its local origin unless noted, with outward normals, uvs in 0..1 and one sub-mesh.
#include <memory>

#include "engine/render/Mesh.h"

namespace bm {

struct MeshShapes {
    // An axis-aligned box; 24 corners so each face is flat-shaded.
    static std::shared_ptr<Mesh> box(Vec3 size = Vec3(1.f));
    // A flat square in the xz plane facing up, split into segments x segments quads.
    static std::shared_ptr<Mesh> plane(Vec2 size = Vec2(10.f), int segments = 1);
    static std::shared_ptr<Mesh> sphere(float radius = 0.5f, int slices = 24, int stacks = 16);
    // Upright (along y), with flat caps.
    static std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 2.f, int slices = 24);
    // Upright; `height` is the whole length, hemispheres included (at least 2 x radius).
    static std::shared_ptr<Mesh> capsule(float radius = 0.5f, float height = 2.f, int slices = 24,
                                         int stacks = 8);
    // A low car body facing +z, its floor at y = 0: sub-mesh 0 is the paint, sub-mesh 1 the
    // glass of the cabin. Wheels are separate objects so they can turn.
    static std::shared_ptr<Mesh> carBody(Vec3 size = Vec3(1.8f, 1.4f, 4.2f));
};

}  // namespace bm
