#pragma once
// What a navigation mesh is built from: a triangle soup in world space with an area per
// triangle, plus obstacle boxes whose inside is never walkable (closed buildings: without them
// their interiors and roofs would become walkable islands).
//
// A triangle faces up when cross(b - a, c - a).y > 0; only up-facing triangles no steeper
// than the agent's slope can be walked on. The helpers below emit boxes wound that way.
// Where surfaces of different areas lie within the climb height of each other (a slab on a
// ground plane), the higher area wins.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace bm {

// Area 0 is the default walkable area (area mask 1); areas 1..15 are the caller's.
inline constexpr int kNavMaxAreas = 16;
inline constexpr int kNavAllAreas = -1;

// How the walkable cells of a tile are split into regions before they become polygons.
enum class NavPartition {
    Watershed,  // best polygons, slowest (a distance field first)
    Layers,     // nearly as good on streets and floors, much faster; no distance field
};

// A scene picks what its ground needs: a city of wide streets serves with coarser cells than a
// room of furniture. Every field but `threads` is part of the cache key.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.f;
    float agentClimb = 0.4f;  // highest step an agent walks up, metres
    float agentSlope = 45.f;  // steepest walkable slope, degrees
    float cellSize = 0.3f;    // horizontal voxel size, metres
    float cellHeight = 0.1f;  // vertical voxel size, metres
    int tileCells = 256;      // tile edge in cells (76.8 m at the default cell size)
    NavPartition partition = NavPartition::Watershed;
    int threads = 0;  // 0 = one per core, at most 8
};

struct NavObstacleBox {
    Vec3 min{0.f};
    Vec3 max{0.f};
};

struct NavMeshInput {
    std::vector<Vec3> positions;
    std::vector<uint32_t> indices;  // three per triangle
    std::vector<uint8_t> areas;     // one per triangle, 0..15
    std::vector<NavObstacleBox> obstacles;

    size_t triangleCount() const { return indices.size() / 3; }
    bool empty() const { return indices.empty(); }

    void addTriangle(Vec3 a, Vec3 b, Vec3 c, int area = 0);
    // Triangles of a mesh in its local space, placed by `localToWorld`.
    void addMesh(const std::vector<Vec3>& vertices, const std::vector<uint32_t>& triangles,
                 const Mat4& localToWorld, int area = 0);
    // The six faces of a box (centre and full size in local space, placed by `localToWorld`).
    void addBox(Vec3 center, Vec3 size, const Mat4& localToWorld, int area = 0);
    void addBox(Vec3 center, Vec3 size, int area = 0) { addBox(center, size, Mat4(1.f), area); }
    // A horizontal rectangle facing up (a ground plane, a sidewalk).
    void addQuad(Vec3 center, Vec2 size, int area = 0);
    void addObstacle(Vec3 min, Vec3 max) { obstacles.push_back({min, max}); }
    // The world bounds of a placed box as an obstacle.
    void addObstacleBox(Vec3 center, Vec3 size, const Mat4& localToWorld);

    // Bounds of every position (min > max when empty).
    void bounds(Vec3& min, Vec3& max) const;
    // A hash of the geometry, the areas, the obstacles and the settings: the cache key.
    uint64_t contentHash(const NavMeshBuildSettings& settings) const;
};

}  // namespace bm
