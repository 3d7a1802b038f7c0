/*
 * Places one surface in the world as build input: a mesh becomes triangles, a box an area box and,
 * when solid, also an obstacle.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshInput.h"

namespace bm {

void NavMeshSurface::collect(NavMeshInput& input) const {
    const Mat4& world = transform().localToWorldMatrix();
    if (shape == Shape::Mesh) {
        input.addMesh(vertices, triangles, world, area);
        return;
    }
    input.addBox(center, size, world, area);
    if (solid) input.addObstacleBox(center, size, world);
}

}  // namespace bm
