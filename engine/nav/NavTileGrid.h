#pragma once
// How a navigation mesh of an input is cut into tiles: where the grid starts, how large a tile
// is, how many there are and how many polygons one may hold. The builder lays its tiles out so,
// and the cache loader checks a stored mesh against the same plan: a mesh that does not fit
// the scene's grid was not built from this scene.
#include "engine/core/Math.h"
#include "engine/nav/NavMeshInput.h"

namespace bm {

struct NavTileGrid {
    // The voxel space: x and z from the input's bounds, y from the lowest surface (down to a
    // whole cell) to the highest plus the agent's height.
    Vec3 worldMin{0.f};
    Vec3 worldMax{0.f};
    float cellSize = 0.f;
    float cellHeight = 0.f;
    int tileCells = 0;      // a tile's edge in cells
    float tileWorld = 0.f;  // a tile's edge in metres
    int tilesX = 0;
    int tilesZ = 0;
    int borderCells = 0;  // cells each tile reaches into its neighbours
    int maxPolysPerTile = 0;

    int tileCount() const { return tilesX * tilesZ; }
};

// The plan for a non-empty input.
NavTileGrid planNavTileGrid(const NavMeshInput& input, const NavMeshBuildSettings& settings);

}  // namespace bm
