#pragma once
// Turns a NavMeshInput into navigation mesh tiles with Recast. Tiles are built in parallel on
// worker threads (each tile is independent, so the result does not depend on the thread
// count); the caller gets Detour tile blobs that NavMeshRuntime loads and NavMeshCache stores.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshInput.h"

namespace bm {

// Bumped whenever the build would give a different mesh for the same input, so cached
// meshes from an older build are never trusted.
inline constexpr uint32_t kNavBuilderVersion = 2;

struct NavMeshTiles {
    Vec3 origin{0.f};
    float tileWorldSize = 0.f;  // metres
    int maxTiles = 0;
    int maxPolysPerTile = 0;
    int polygonCount = 0;
    // Agent dimensions the mesh was built for (the queries' search boxes use them).
    float agentRadius = 0.f;
    float agentHeight = 0.f;
    float agentClimb = 0.f;
    std::vector<std::vector<unsigned char>> tiles;  // Detour tile data, one blob a tile

    bool empty() const { return tiles.empty(); }
};

// What a build off the main thread needs: a way to stop it early, and somewhere to put what it
// would otherwise log (the log belongs to the main thread).
struct NavBuildProblem {
    bool error = false;  // else a warning
    std::string text;
};
struct NavBuildControl {
    const std::atomic<bool>* cancel = nullptr;         // set: tiles not started yet are skipped
    std::vector<NavBuildProblem>* problems = nullptr;  // null: problems go to the log
};

// Never throws; an empty or fully unwalkable input gives an empty result.
NavMeshTiles buildNavMeshTiles(const NavMeshInput& input, const NavMeshBuildSettings& settings,
                               const NavBuildControl& control = {});

// The key a mesh built from this input with these settings is cached under.
uint64_t navCacheKey(const NavMeshInput& input, const NavMeshBuildSettings& settings);

}  // namespace bm
