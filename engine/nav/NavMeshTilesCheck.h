#pragma once
// Whether stored navigation tiles are fit to hand to Detour for this scene. Detour trusts its
// tile data completely: a count that does not match the bytes, a vertex or neighbour index
// past its array, a tile outside the grid or a tile table of two billion entries makes it read
// or write out of bounds, or ask for hundreds of gigabytes. A cache file is outside input (a
// damaged disk, a hand edit, a copy from another scene with its key rewritten), so each field
// Detour uses as a size or an index is checked against the bytes, and the mesh's layout
// against the grid the builder would lay out for the scene.
#include <string>

#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavTileGrid.h"

namespace bm {

// Empty when the tiles are sound; otherwise what is wrong with them, for the log.
std::string checkNavMeshTiles(const NavMeshTiles& tiles, const NavTileGrid& grid,
                              const NavMeshBuildSettings& settings);

}  // namespace bm
