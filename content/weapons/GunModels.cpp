/*
 * Makes the gun meshes by joining simple boxes, cylinders and a sphere, each paired with its
 * placement by barrel or block. Meshes are built on the first call and shared from then on, so
 * callers must not alter them. The mesh list and the colour table use the same index, and their
 * order has to stay the same.
 */
#include "content/weapons/GunModels.h"

#include "content/world/SceneParts.h"
#include "engine/render/MeshShapes.h"

namespace content {

using namespace bm;

namespace {

using parts::at;

std::pair<std::shared_ptr<Mesh>, Mat4> barrel(float length, float radius, float y = 0.03f,
                                              float from = 0.08f) {
    return {MeshShapes::cylinder(radius, length, 10),
            at(Vec3(0.f, y, length * 0.5f + from), Vec3(1.f), Vec3(90.f, 0.f, 0.f))};
}

std::pair<std::shared_ptr<Mesh>, Mat4> block(Vec3 size, Vec3 centre, Vec3 euler = Vec3(0.f)) {
    return {MeshShapes::box(size), at(centre, Vec3(1.f), euler)};
}

}  // namespace

// The list's order is the gun index used by shopGunColour and the rack, so a new gun belongs at
// the same place in all of them.
const std::vector<std::shared_ptr<Mesh>>& shopGunMeshes() {
    static const std::vector<std::shared_ptr<Mesh>> meshes = {
        // Pistol: slide, barrel, raked grip.
        parts::compound({block({0.05f, 0.07f, 0.2f}, {0.f, 0.03f, 0.06f}), barrel(0.05f, 0.012f),
                         block({0.045f, 0.12f, 0.06f}, {0.f, -0.05f, 0.f}, {-12.f, 0.f, 0.f})}),
        // Compact SMG: body, long magazine, barrel.
        parts::compound({block({0.06f, 0.08f, 0.3f}, {0.f, 0.03f, 0.1f}),
                         block({0.04f, 0.14f, 0.05f}, {0.f, -0.06f, 0.05f}), barrel(0.12f, 0.015f)}),
        // Rifle: long body, stock, barrel and a scope on top.
        parts::compound({block({0.06f, 0.09f, 0.55f}, {0.f, 0.03f, 0.15f}),
                         block({0.05f, 0.12f, 0.16f}, {0.f, 0.f, -0.16f}), barrel(0.35f, 0.014f),
                         barrel(0.16f, 0.022f, 0.11f, 0.02f)}),
        // Shotgun: two wide barrels over a pump and a stock.
        parts::compound({block({0.07f, 0.09f, 0.42f}, {0.f, 0.03f, 0.1f}), barrel(0.4f, 0.024f, 0.05f),
                         barrel(0.36f, 0.02f, 0.0f, 0.1f),
                         block({0.05f, 0.11f, 0.15f}, {0.f, -0.01f, -0.14f})}),
        // Plasma blaster: a chunky body with a wide emitter and a round cell.
        parts::compound({block({0.1f, 0.12f, 0.36f}, {0.f, 0.04f, 0.1f}),
                         barrel(0.28f, 0.045f),
                         {MeshShapes::sphere(0.06f, 12, 8), at(Vec3(0.f, 0.1f, -0.02f))},
                         block({0.05f, 0.13f, 0.06f}, {0.f, -0.06f, 0.f})}),
    };
    return meshes;
}

// The index wraps round, so one past the end is still valid: with five colours, 5 gives the first
// again.
Vec4 shopGunColour(size_t index) {
    static const Vec4 colours[] = {{0.2f, 0.2f, 0.22f, 1.f},
                                   {0.28f, 0.3f, 0.26f, 1.f},
                                   {0.35f, 0.25f, 0.15f, 1.f},
                                   {0.16f, 0.16f, 0.18f, 1.f},
                                   {0.2f, 0.75f, 0.95f, 1.f}};
    return colours[index % std::size(colours)];
}

// The tube runs from z -0.75 to 0.35, partly behind the origin so that it can lie over a shoulder.
// A wider ring continues from 0.35 to 0.43 as the muzzle.
std::shared_ptr<Mesh> rocketTubeMesh() {
    static const std::shared_ptr<Mesh> mesh =
        parts::compound({barrel(1.1f, 0.09f, 0.f, -0.75f), barrel(0.08f, 0.11f, 0.f, 0.35f),
                         block({0.05f, 0.12f, 0.06f}, {0.f, -0.13f, -0.1f}),
                         block({0.04f, 0.06f, 0.12f}, {-0.1f, 0.06f, -0.1f})});
    return mesh;
}

}  // namespace content
