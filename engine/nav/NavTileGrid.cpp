#include "engine/nav/NavTileGrid.h"

#include <algorithm>
#include <cmath>

namespace bm {
namespace {

// 32-bit polygon references: tile bits + polygon bits must leave Detour ten salt bits.
constexpr int kRefBits = 22;
constexpr int kMaxTileBits = 12;

int ceilLog2(unsigned v) {
    int bits = 0;
    while ((1u << bits) < v) ++bits;
    return bits;
}

}  // namespace

NavTileGrid planNavTileGrid(const NavMeshInput& input, const NavMeshBuildSettings& s) {
    NavTileGrid grid;
    input.bounds(grid.worldMin, grid.worldMax);
    grid.cellSize = std::max(s.cellSize, 0.01f);
    grid.cellHeight = std::max(s.cellHeight, 0.01f);
    grid.worldMin.y = std::floor(grid.worldMin.y / grid.cellHeight) * grid.cellHeight;
    // Room above the highest surface for the agent to stand on it.
    grid.worldMax.y += s.agentHeight;
    grid.borderCells = static_cast<int>(std::ceil(s.agentRadius / grid.cellSize)) + 3;

    // Worlds too large for the tile bits get larger tiles.
    int tileCells = std::max(s.tileCells, 16);
    for (;;) {
        grid.tileWorld = static_cast<float>(tileCells) * grid.cellSize;
        grid.tilesX =
            std::max(1, static_cast<int>(std::ceil((grid.worldMax.x - grid.worldMin.x) / grid.tileWorld)));
        grid.tilesZ =
            std::max(1, static_cast<int>(std::ceil((grid.worldMax.z - grid.worldMin.z) / grid.tileWorld)));
        if (ceilLog2(static_cast<unsigned>(grid.tilesX * grid.tilesZ)) <= kMaxTileBits) break;
        tileCells *= 2;
    }
    grid.tileCells = tileCells;
    const int tileBits = ceilLog2(static_cast<unsigned>(grid.tileCount()));
    grid.maxPolysPerTile = 1 << std::min(kRefBits - tileBits, 16);
    return grid;
}

}  // namespace bm
