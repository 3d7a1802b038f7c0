/*
 * Decides whether stored tiles may go to Detour, by reading them as raw bytes and returning the
 * first thing found wrong, or an empty string. checkNavMeshTiles compares the set's own figures
 * with the grid and the agent, then takes each blob through checkHeader and checkBody. That order
 * matters: the header check proves that the section offsets worked out from the counts end exactly
 * at the blob's size, and the body check reads at those offsets without testing the size again.
 */
#include "engine/nav/NavMeshTilesCheck.h"

#include <DetourNavMesh.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <utility>

#include "engine/core/Str.h"

namespace bm {
namespace {

// Rounds up to a multiple of four, as Detour pads its sections: 5 gives 8, 8 stays 8.
int64_t align4(int64_t size) {
    return (size + 3) & ~int64_t{3};
}

bool finite(const float* v, int count) {
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}

// One tile's bytes, read through copies: the blob carries no alignment promise.
class TileReader {
public:
    // Keeps a reference, so the blob must outlive the reader.
    explicit TileReader(const std::vector<unsigned char>& blob) : blob_(blob) {}

    // Does no bounds check: the caller must have held the index against the section's count first.
    template <class T>
    T at(int64_t offset, int64_t index) const {
        T value;
        std::memcpy(&value, blob_.data() + offset + index * static_cast<int64_t>(sizeof(T)), sizeof(T));
        return value;
    }
    void vertex(int64_t offset, int64_t index, float out[3]) const {
        std::memcpy(out, blob_.data() + offset + index * 12, 12);
    }

private:
    const std::vector<unsigned char>& blob_;
};

// Where each section of a tile starts, in Detour's order; `end` is where the tile ends.
struct TileLayout {
    int64_t verts, polys, links, detailMeshes, detailVerts, detailTris, bvTree, offMesh, end;

    // Each section starts where the padded one before it ends. Counts are widened to 64 bits
    // before the multiplication, so a huge count gives a huge offset and not a wrapped one. A
    // vertex takes 12 bytes (three floats), a detail triangle 4 (three indices and a flag byte).
    explicit TileLayout(const dtMeshHeader& h) {
        verts = align4(sizeof(dtMeshHeader));
        polys = verts + align4(int64_t{12} * h.vertCount);
        links = polys + align4(int64_t{sizeof(dtPoly)} * h.polyCount);
        detailMeshes = links + align4(int64_t{sizeof(dtLink)} * h.maxLinkCount);
        detailVerts = detailMeshes + align4(int64_t{sizeof(dtPolyDetail)} * h.detailMeshCount);
        detailTris = detailVerts + align4(int64_t{12} * h.detailVertCount);
        bvTree = detailTris + align4(int64_t{4} * h.detailTriCount);
        offMesh = bvTree + align4(int64_t{sizeof(dtBVNode)} * h.bvNodeCount);
        end = offMesh + align4(int64_t{sizeof(dtOffMeshConnection)} * h.offMeshConCount);
    }
};

// The header alone: counts that fit the bytes, a place in the grid, bounds inside that place.
std::string checkHeader(const dtMeshHeader& h, size_t bytes, const NavTileGrid& grid,
                        const NavMeshBuildSettings& settings, int maxPolysPerTile) {
    if (h.magic != DT_NAVMESH_MAGIC) return "a tile is not Detour data";
    if (h.version != DT_NAVMESH_VERSION) return "a tile has another Detour version";
    if (h.layer != 0 || h.x < 0 || h.x >= grid.tilesX || h.y < 0 || h.y >= grid.tilesZ)
        return str("a tile lies outside the ", grid.tilesX, " x ", grid.tilesZ, " grid");
    // The search tree may be absent, but when present it must have two nodes per polygon. The
    // polygon limit is tested earlier in the chain, so the doubling cannot overflow.
    if (h.polyCount < 1 || h.polyCount > maxPolysPerTile || h.vertCount < 3 || h.vertCount > 0xffff ||
        h.maxLinkCount < 1 || h.detailMeshCount != h.polyCount || h.detailVertCount < 0 ||
        h.detailTriCount < 0 || (h.bvNodeCount != 0 && h.bvNodeCount != h.polyCount * 2) ||
        h.offMeshConCount != 0 || h.offMeshBase != h.polyCount)
        return "a tile's counts are impossible";
    // Every count is now below 2^17 but the link count; int64 keeps the sums exact.
    if (h.maxLinkCount > std::numeric_limits<int>::max() / static_cast<int>(sizeof(dtLink)) ||
        TileLayout(h).end != static_cast<int64_t>(bytes))
        return "a tile's counts do not match its size";
    // Exact comparison is meant: the values must be the very ones of the settings. A stored NaN
    // equals nothing and is refused as well.
    if (h.walkableHeight != settings.agentHeight || h.walkableRadius != settings.agentRadius ||
        h.walkableClimb != settings.agentClimb)
        return "a tile was built for another agent";
    // Must come before the range tests below: a comparison with NaN is false, so such bounds would
    // pass them all.
    if (!finite(h.bmin, 3) || !finite(h.bmax, 3) || !std::isfinite(h.bvQuantFactor) || h.bvQuantFactor <= 0)
        return "a tile's bounds are not numbers";
    // The tile's cell of the grid, widened by the border every tile reaches into its
    // neighbours; in height, the voxel space lowered by a cell (see the builder).
    const float reach = static_cast<float>(grid.borderCells + 1) * grid.cellSize;
    const float x0 = grid.worldMin.x + static_cast<float>(h.x) * grid.tileWorld;
    const float z0 = grid.worldMin.z + static_cast<float>(h.y) * grid.tileWorld;
    // The plan has already added one agent height to worldMax.y; this allows a second one and two
    // cells above it.
    const float top = grid.worldMax.y + settings.agentHeight + 2.f * grid.cellHeight;
    const float bottom = grid.worldMin.y - 2.f * grid.cellHeight;
    if (h.bmin[0] < x0 - reach || h.bmax[0] > x0 + grid.tileWorld + reach || h.bmin[2] < z0 - reach ||
        h.bmax[2] > z0 + grid.tileWorld + reach || h.bmin[1] < bottom || h.bmax[1] > top ||
        h.bmin[0] > h.bmax[0] || h.bmin[1] > h.bmax[1] || h.bmin[2] > h.bmax[2])
        return "a tile lies outside its place in the scene";
    return {};
}

// Polygons, detail meshes, vertices and the bounding-volume tree: every index in range.
std::string checkBody(const dtMeshHeader& h, const TileReader& tile) {
    const TileLayout at(h);
    // Slack in metres for vertices lying a little outside the header's bounds.
    const float margin = 1.f;
    for (int v = 0; v < h.vertCount; ++v) {
        float p[3];
        tile.vertex(at.verts, v, p);
        if (!finite(p, 3)) return "a tile vertex is not a number";
        for (int k = 0; k < 3; ++k)
            if (p[k] < h.bmin[k] - margin || p[k] > h.bmax[k] + margin)
                return "a tile vertex lies outside its tile";
    }
    for (int v = 0; v < h.detailVertCount; ++v) {
        float p[3];
        tile.vertex(at.detailVerts, v, p);
        if (!finite(p, 3)) return "a detail vertex is not a number";
    }
    for (int i = 0; i < h.polyCount; ++i) {
        const auto poly = tile.at<dtPoly>(at.polys, i);
        // Bounds the loops below, which index the polygon's fixed arrays of DT_VERTS_PER_POLYGON
        // entries.
        if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON) return "a polygon has no shape";
        if (poly.getType() != DT_POLYTYPE_GROUND) return "a polygon is of an unknown type";
        // Areas 1..16 stand for the input's 0..15 (and are a query's mask bits).
        if (poly.getArea() < 1 || poly.getArea() > kNavMaxAreas) return "a polygon has an unknown area";
        for (int j = 0; j < poly.vertCount; ++j) {
            if (poly.verts[j] >= h.vertCount) return "a polygon names a vertex the tile does not have";
            // A neighbour is stored as its index plus one, with 0 for none. In a tile of 10
            // polygons the value 10 names the last one and passes, 11 does not. With DT_EXT_LINK
            // set, the edge lies on the tile's border and the low bits give one of eight sides.
            const unsigned nei = poly.neis[j];
            if (nei & DT_EXT_LINK) {
                if ((nei & ~unsigned{DT_EXT_LINK}) > 7) return "a polygon names an unknown side";
            } else if (nei > static_cast<unsigned>(h.polyCount)) {
                return "a polygon names a neighbour the tile does not have";
            }
        }
        const auto detail = tile.at<dtPolyDetail>(at.detailMeshes, i);
        // The bases are unsigned 32-bit values. Summed in 64 bits, a base of 4294967295 plus 2
        // stays large; in 32 bits it would wrap to 1 and pass.
        if (int64_t{detail.vertBase} + detail.vertCount > h.detailVertCount ||
            int64_t{detail.triBase} + detail.triCount > h.detailTriCount)
            return "a detail mesh lies outside the tile";
        // Detour finds the closest point on a polygon over its detail triangles and reads
        // through a null pointer when there are none.
        if (detail.triCount < 1) return "a polygon has no detail triangles";
        for (int t = 0; t < detail.triCount; ++t)
            for (int k = 0; k < 3; ++k) {
                // Indices below the polygon's vertex count mean its own corners, the following
                // ones its detail vertices: 4 corners and 2 detail vertices allow 0 to 5.
                const int index =
                    tile.at<unsigned char>(at.detailTris, (int64_t{detail.triBase} + t) * 4 + k);
                if (index >= poly.vertCount + detail.vertCount)
                    return "a detail triangle names a vertex the tile does not have";
            }
    }
    // A node with i >= 0 is a leaf naming a polygon. A negative i is how far to skip when the
    // node's box is missed: among 8 nodes, node 2 with -6 leads to 8, the end of the walk, which
    // is allowed; -7 would lead to 9.
    for (int n = 0; n < h.bvNodeCount; ++n) {
        const auto node = tile.at<dtBVNode>(at.bvTree, n);
        if (node.i >= 0 ? node.i >= h.polyCount : n - int64_t{node.i} > h.bvNodeCount)
            return "the tile's search tree points past its end";
    }
    return {};
}

}  // namespace

std::string checkNavMeshTiles(const NavMeshTiles& tiles, const NavTileGrid& grid,
                              const NavMeshBuildSettings& settings) {
    if (tiles.tiles.empty()) return "it holds no tiles";
    // The float comparisons are exact because the same plan from the same input and settings gives
    // the same numbers. Once maxPolysPerTile matches here, checkHeader can rely on it as a limit.
    if (tiles.origin != grid.worldMin || tiles.tileWorldSize != grid.tileWorld ||
        tiles.maxTiles != grid.tileCount() || tiles.maxPolysPerTile != grid.maxPolysPerTile)
        return "its tile grid is not this scene's";
    if (tiles.agentRadius != settings.agentRadius || tiles.agentHeight != settings.agentHeight ||
        tiles.agentClimb != settings.agentClimb)
        return "it was built for another agent";
    if (tiles.tiles.size() > static_cast<size_t>(grid.tileCount()))
        return "it holds more tiles than its grid";

    std::set<std::pair<int, int>> places;
    int64_t polygons = 0;
    for (const auto& blob : tiles.tiles) {
        // The lower limit lets the header be copied out whole; the upper one keeps the size within
        // an int.
        if (blob.size() < sizeof(dtMeshHeader) ||
            blob.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
            return "a tile is cut short";
        dtMeshHeader h;
        std::memcpy(&h, blob.data(), sizeof h);
        if (std::string why = checkHeader(h, blob.size(), grid, settings, tiles.maxPolysPerTile);
            !why.empty())
            return why;
        // checkHeader accepts layer 0 alone, so x and y are enough to identify a place.
        if (!places.emplace(h.x, h.y).second) return "two tiles share a place";
        if (std::string why = checkBody(h, TileReader(blob)); !why.empty()) return why;
        polygons += h.polyCount;
    }
    if (polygons != tiles.polygonCount) return "its polygon count is not its tiles'";
    return {};
}

}  // namespace bm
