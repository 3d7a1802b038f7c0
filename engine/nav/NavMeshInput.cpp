/*
 * Collects world-space triangles and obstacle boxes for the mesh build and hashes them with the
 * settings. Each helper appends to the shared arrays, offsetting its indices by the number of
 * positions already there. For every three indices it adds, it also adds one area, and that
 * pairing must hold for the triangle count to fit the areas.
 */
#include "engine/nav/NavMeshInput.h"

#include <algorithm>
#include <limits>

#include "engine/core/Fnv1a.h"

namespace bm {
namespace {

// Out-of-range areas go to the nearest valid one: -3 becomes 0 and 20 becomes 15.
uint8_t clampArea(int area) {
    return static_cast<uint8_t>(std::clamp(area, 0, kNavMaxAreas - 1));
}

// w = 1 lets the matrix's translation apply; the resulting w is dropped without a divide, so the
// matrix must be affine.
Vec3 place(const Mat4& m, Vec3 p) {
    return Vec3(m * Vec4(p, 1.f));
}

}  // namespace

void NavMeshInput::addTriangle(Vec3 a, Vec3 b, Vec3 c, int area) {
    const auto base = static_cast<uint32_t>(positions.size());
    positions.insert(positions.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
    areas.push_back(clampArea(area));
}

void NavMeshInput::addMesh(const std::vector<Vec3>& vertices, const std::vector<uint32_t>& triangles,
                           const Mat4& localToWorld, int area) {
    const auto base = static_cast<uint32_t>(positions.size());
    for (Vec3 v : vertices) positions.push_back(place(localToWorld, v));
    // Writing i + 2 on the left avoids unsigned wrap on an empty list, and leftover indices are
    // ignored: of 7, the last is dropped.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // A mesh that names a vertex it does not have is skipped triangle by triangle.
        if (triangles[i] >= vertices.size() || triangles[i + 1] >= vertices.size() ||
            triangles[i + 2] >= vertices.size())
            continue;
        // With 8 positions already present, triangle {0, 1, 2} is stored as {8, 9, 10}.
        indices.insert(indices.end(),
                       {base + triangles[i], base + triangles[i + 1], base + triangles[i + 2]});
        areas.push_back(clampArea(area));
    }
}

void NavMeshInput::addBox(Vec3 center, Vec3 size, const Mat4& localToWorld, int area) {
    const Vec3 h = size * 0.5f;
    const auto base = static_cast<uint32_t>(positions.size());
    for (int i = 0; i < 8; ++i) {
        // For example i = 5 (bits 1 and 4) is the corner at +x, -y, +z.
        const Vec3 corner(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
        positions.push_back(place(localToWorld, center + corner));
    }
    // Corner bits: 1 = +x, 2 = +y, 4 = +z. Each face's two triangles turn so that
    // cross(b - a, c - a) points out of the box.
    static constexpr uint32_t faces[6][4] = {
        {2, 6, 7, 3},  // +y
        {0, 1, 5, 4},  // -y
        {1, 3, 7, 5},  // +x
        {0, 4, 6, 2},  // -x
        {4, 5, 7, 6},  // +z
        {0, 2, 3, 1},  // -z
    };
    for (const auto& f : faces) {
        indices.insert(indices.end(),
                       {base + f[0], base + f[1], base + f[2], base + f[0], base + f[2], base + f[3]});
        areas.insert(areas.end(), 2, clampArea(area));
    }
}

void NavMeshInput::addQuad(Vec3 center, Vec2 size, int area) {
    const float hx = size.x * 0.5f, hz = size.y * 0.5f;
    // size.y runs along z. For size (10, 4), cross(b - a, c - a).y is 4 * 10 = 40, so the triangle
    // faces up.
    const Vec3 a = center + Vec3(-hx, 0, -hz), b = center + Vec3(-hx, 0, hz);
    const Vec3 c = center + Vec3(hx, 0, hz), d = center + Vec3(hx, 0, -hz);
    addTriangle(a, b, c, area);
    addTriangle(a, c, d, area);
}

// The result is axis-aligned, so a turned box grows: a 2 x 2 footprint turned 45 degrees about y
// becomes about 2.83 x 2.83.
void NavMeshInput::addObstacleBox(Vec3 center, Vec3 size, const Mat4& localToWorld) {
    Vec3 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner =
            center + size * 0.5f * Vec3(i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f);
        const Vec3 p = place(localToWorld, corner);
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    addObstacle(min, max);
}

void NavMeshInput::bounds(Vec3& min, Vec3& max) const {
    min = Vec3(std::numeric_limits<float>::max());
    max = Vec3(std::numeric_limits<float>::lowest());
    for (Vec3 p : positions) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
}

uint64_t NavMeshInput::contentHash(const NavMeshBuildSettings& settings) const {
    Fnv1a h;
    h.addValue(settings.agentRadius);
    h.addValue(settings.agentHeight);
    h.addValue(settings.agentClimb);
    h.addValue(settings.agentSlope);
    h.addValue(settings.cellSize);
    h.addValue(settings.cellHeight);
    h.addValue(settings.tileCells);
    h.addValue(settings.partition);
    // Hashes raw bytes in stored order, so the same triangles added in another order give another
    // key.
    h.add(positions.data(), positions.size() * sizeof(Vec3));
    h.add(indices.data(), indices.size() * sizeof(uint32_t));
    h.add(areas.data(), areas.size());
    h.add(obstacles.data(), obstacles.size() * sizeof(NavObstacleBox));
    return h.value;
}

}  // namespace bm
