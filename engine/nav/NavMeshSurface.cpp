#include "engine/nav/NavMeshSurface.h"

#include <limits>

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
    if (!solid) return;
    Vec3 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = center + size * 0.5f * Vec3(i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f);
        const Vec3 p = Vec3(world * Vec4(corner, 1.f));
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    input.addObstacle(min, max);
}

}  // namespace bm
