/*
 * Turns triangles with area numbers into serialized Detour tiles by way of Recast.
 * buildNavMeshTiles() checks the input, fills a TileJob with the shared configuration and
 * per-triangle data, and lets several threads call TileJob::build() for one tile at a time. The
 * job is not changed once the threads start, and results go to preallocated entries indexed by
 * tile. Logging and collecting wait until the threads have joined.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <thread>

#include "engine/core/Fnv1a.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/nav/NavTileGrid.h"

namespace bm {
namespace {

// Detour's own limit, DT_VERTS_PER_POLYGON, is also 6, and dtCreateNavMeshData refuses more.
constexpr int kMaxVertsPerPoly = 6;

// These deleters let build() return early at a failed step and still release its Recast objects
// with the matching free function.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// The parts of the build every tile shares.
struct TileJob {
    // Held by reference, so the input and settings must outlive the job.
    const NavMeshInput& input;
    const NavMeshBuildSettings& settings;
    rcConfig base{};
    Vec3 worldMin{0.f}, worldMax{0.f};
    float tileWorld = 0.f;
    int tilesX = 0, tilesZ = 0;
    int maxPolysPerTile = 0;
    std::vector<unsigned char> recastAreas;  // per triangle: area + 1, or RC_NULL_AREA
    std::vector<Vec4> triangleBounds;        // per triangle: min x, min z, max x, max z

    TileJob(const NavMeshInput& in, const NavMeshBuildSettings& s) : input(in), settings(s) {}

    // A tile's Detour data; `polys` is its polygon count, negated when there were too many.
    std::vector<unsigned char> build(int tx, int tz, int& polys) const;
};

// An empty result with polys 0 covers a tile without walkable ground as well as a failed Recast or
// Detour step; the caller does not tell them apart.
std::vector<unsigned char> TileJob::build(int tx, int tz, int& polys) const {
    polys = 0;
    rcContext ctx(false);
    rcConfig cfg = base;
    // The tile is built with a margin on each side, so that erosion and regions near its edge take
    // the neighbouring geometry into account. Four border cells of 0.25 widen it by 1 at each
    // side.
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[0] = worldMin.x + static_cast<float>(tx) * tileWorld - border;
    cfg.bmin[1] = worldMin.y;
    cfg.bmin[2] = worldMin.z + static_cast<float>(tz) * tileWorld - border;
    cfg.bmax[0] = worldMin.x + static_cast<float>(tx + 1) * tileWorld + border;
    cfg.bmax[1] = worldMax.y;
    cfg.bmax[2] = worldMin.z + static_cast<float>(tz + 1) * tileWorld + border;

    std::vector<int> tris;
    std::vector<unsigned char> areas;
    for (size_t t = 0; t < triangleBounds.size(); ++t) {
        const Vec4 b = triangleBounds[t];
        // The bounds pack min x, min z, max x, max z, so b.z is the largest x and b.y the smallest
        // z. Triangles that only touch the tile are kept.
        if (b.z < cfg.bmin[0] || b.x > cfg.bmax[0] || b.w < cfg.bmin[2] || b.y > cfg.bmax[2]) continue;
        for (int k = 0; k < 3; ++k) tris.push_back(static_cast<int>(input.indices[t * 3 + k]));
        areas.push_back(recastAreas[t]);
    }
    if (tris.empty()) return {};

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return {};
    // The cast relies on Vec3 being three packed floats. The vertex array is passed whole, since
    // the tile's triangles keep their global indices.
    const auto* verts = reinterpret_cast<const float*>(input.positions.data());
    if (!rcRasterizeTriangles(&ctx, verts, static_cast<int>(input.positions.size()), tris.data(),
                              areas.data(), static_cast<int>(areas.size()), *solid, cfg.walkableClimb))
        return {};
    // This filter comes first because it makes spans walkable again, and run later it would undo
    // the ledge filter's work.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return {};
    // The compact field holds what the later steps need, so the larger one is freed early; several
    // tiles may be in memory at once.
    solid.reset();

    // Obstacles before erosion, so the agent radius keeps agents off their walls too. The box
    // is raised by two cells: a roof span sits at the ceiling of its voxel, which can be just
    // above the box's top.
    for (const NavObstacleBox& box : input.obstacles) {
        float bmin[3] = {box.min.x, box.min.y, box.min.z};
        float bmax[3] = {box.max.x, box.max.y + 2.f * cfg.ch, box.max.z};
        if (bmax[0] < cfg.bmin[0] || bmin[0] > cfg.bmax[0] || bmax[2] < cfg.bmin[2] || bmin[2] > cfg.bmax[2])
            continue;
        rcMarkBoxArea(&ctx, bmin, bmax, RC_NULL_AREA, *chf);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return {};
    // Layer regions need no distance field; the other partition is grown from it, so it must be
    // built first.
    if (settings.partition == NavPartition::Layers) {
        if (!rcBuildLayerRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea)) return {};
    } else {
        if (!rcBuildDistanceField(&ctx, *chf)) return {};
        if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return {};
    }

    std::unique_ptr<rcContourSet, ContourDeleter> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return {};
    if (cset->nconts == 0) return {};
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return {};
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return {};
    // Detour stores vertex indices in 16 bits and rejects a tile with this many vertices.
    if (pmesh->npolys == 0 || pmesh->nverts >= 0xffff) return {};
    if (pmesh->npolys > maxPolysPerTile) {
        polys = -pmesh->npolys;  // reported by the caller: workers do not log
        return {};
    }
    // A polygon's flag bit is its area, so a query's area mask is Detour's include filter.
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = static_cast<unsigned short>(1u << (pmesh->areas[i] - 1));

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    params.tileX = tx;
    // Detour's tile y is the grid's z axis; height plays no part in the tile coordinates.
    params.tileY = tz;
    params.tileLayer = 0;
    // The rasteriser gives a flat triangle a span one cell tall, so every surface comes out a
    // cell above its floor; lowering the tile by that cell puts agents' feet on the ground.
    // (Floors at whole cells above the grid, which starts at a whole cell, come out exact.)
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    // Polygon vertices are stored as cell offsets from bmin, so lowering the bounds moves them
    // along. Detail vertices are absolute floats and need the loop below, which works through the
    // same array params.detailVerts points to.
    params.bmin[1] -= cfg.ch;
    params.bmax[1] -= cfg.ch;
    for (int i = 0; i < dmesh->nverts; ++i) dmesh->verts[i * 3 + 1] -= cfg.ch;
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    // Detour allocated the buffer, so it is copied out and released with dtFree.
    std::vector<unsigned char> blob(data, data + size);
    dtFree(data);
    // Set last, so that a positive count goes with a finished tile.
    polys = pmesh->npolys;
    return blob;
}

}  // namespace

// Mixing in the builder version changes the key when kNavBuilderVersion changes, even for the same
// input and settings.
uint64_t navCacheKey(const NavMeshInput& input, const NavMeshBuildSettings& settings) {
    Fnv1a key;
    key.addValue(input.contentHash(settings));
    key.addValue(kNavBuilderVersion);
    return key.value;
}

NavMeshTiles buildNavMeshTiles(const NavMeshInput& input, const NavMeshBuildSettings& s,
                               const NavBuildControl& control) {
    // Problems go to the caller's list when there is one and to the log otherwise, not to both.
    auto report = [&](bool error, const std::string& text) {
        if (control.problems)
            control.problems->push_back({error, text});
        else if (error)
            Log::error(text);
        else
            Log::warning(text);
    };
    NavMeshTiles out;
    out.agentRadius = s.agentRadius;
    out.agentHeight = s.agentHeight;
    out.agentClimb = s.agentClimb;
    if (input.empty()) return out;
    // The loop further down reads one area per triangle, so a shorter list would be read past its
    // end.
    if (input.areas.size() != input.triangleCount()) {
        report(true, "navigation input has an area count that is not its triangle count; no mesh is built");
        return out;
    }
    // Indices are used unchecked from here on, both for the normals below and in Recast.
    for (uint32_t i : input.indices)
        if (i >= input.positions.size()) {
            report(true, "navigation input names a vertex it does not have; no mesh is built");
            return out;
        }

    TileJob job(input, s);
    const NavTileGrid grid = planNavTileGrid(input, s);
    job.worldMin = grid.worldMin;
    job.worldMax = grid.worldMax;

    rcConfig& cfg = job.base;
    cfg.cs = grid.cellSize;
    cfg.ch = grid.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Height and radius round up and climb rounds down, so voxels do not let an agent through
    // where its real size would not fit. With cells of 0.25, a height of 1.9 becomes 8 cells, a
    // radius of 0.6 becomes 3 and a climb of 0.6 becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    // Given in world units and turned into cells: 160 at a cell size of 0.25.
    cfg.maxEdgeLen = static_cast<int>(40.f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region sizes count cells, not world area, so their real extent changes with the cell size.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.detailSampleDist = cfg.cs * 6.f;
    cfg.detailSampleMaxError = cfg.ch;
    cfg.borderSize = grid.borderCells;
    job.tileWorld = grid.tileWorld;
    job.tilesX = grid.tilesX;
    job.tilesZ = grid.tilesZ;
    cfg.tileSize = grid.tileCells;
    // The field holds the border on both sides: 64 tile cells with a border of 4 make 72. It must
    // agree with the bounds build() computes.
    cfg.width = cfg.height = grid.tileCells + cfg.borderSize * 2;
    job.maxPolysPerTile = grid.maxPolysPerTile;

    // A normal's y is the cosine of the slope, so a 45 degree limit asks for more than about
    // 0.707. Faces that point down have a negative y and fail at any limit below 90 degrees.
    const float walkableY = std::cos(s.agentSlope * kDeg2Rad);
    const size_t triangles = input.triangleCount();
    job.recastAreas.resize(triangles);
    job.triangleBounds.resize(triangles);
    for (size_t t = 0; t < triangles; ++t) {
        const Vec3 a = input.positions[input.indices[t * 3]];
        const Vec3 b = input.positions[input.indices[t * 3 + 1]];
        const Vec3 c = input.positions[input.indices[t * 3 + 2]];
        const Vec3 n = Vector3::normalized(glm::cross(b - a, c - a));
        // The shift by one keeps area 0 apart from RC_NULL_AREA, and build() takes it back for the
        // flags: area 3 is stored as 4 and becomes 1 << 3 = 8. Flags have 16 bits, so areas must
        // lie in 0 to 15.
        job.recastAreas[t] = n.y > walkableY ? static_cast<unsigned char>(input.areas[t] + 1) : RC_NULL_AREA;
        job.triangleBounds[t] = Vec4(std::min({a.x, b.x, c.x}), std::min({a.z, b.z, c.z}),
                                     std::max({a.x, b.x, c.x}), std::max({a.z, b.z, c.z}));
    }

    const int tileCount = job.tilesX * job.tilesZ;
    std::vector<std::vector<unsigned char>> blobs(static_cast<size_t>(tileCount));
    std::vector<int> polys(static_cast<size_t>(tileCount), 0);
    std::atomic<int> next{0};
    // The atomic counter hands out each tile index once, so threads write to different entries and
    // need no lock. In a grid 5 tiles wide, index 7 is tile 2,1. Cancelling stops new tiles from
    // being taken, but one already begun is finished.
    auto worker = [&] {
        for (int i = next++; i < tileCount && !(control.cancel && control.cancel->load()); i = next++)
            blobs[static_cast<size_t>(i)] =
                job.build(i % job.tilesX, i / job.tilesX, polys[static_cast<size_t>(i)]);
    };
    int threads = s.threads > 0 ? s.threads : static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency() may return 0, which the lower bound raises to 1. More threads than
    // tiles would find nothing to do.
    threads = std::clamp(threads, 1, std::min(8, tileCount));
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works as well.
    for (int i = 1; i < threads; ++i) pool.emplace_back(worker);
    worker();
    // The results may be read only after the join.
    for (auto& t : pool) t.join();

    out.origin = Vec3(job.worldMin.x, job.worldMin.y, job.worldMin.z);
    out.tileWorldSize = job.tileWorld;
    // Counts the grid's cells, including those that yield no tile.
    out.maxTiles = tileCount;
    out.maxPolysPerTile = job.maxPolysPerTile;
    // Walking in index order makes the order of tiles and warnings independent of thread timing.
    // After a cancel this returns the tiles finished so far, so the caller has to check its own
    // flag to know that the mesh is incomplete.
    for (size_t i = 0; i < blobs.size(); ++i) {
        if (polys[i] < 0)
            report(false, str("navigation tile ", static_cast<int>(i) % job.tilesX, ",",
                              static_cast<int>(i) / job.tilesX, " has ", -polys[i], " polygons, more than ",
                              job.maxPolysPerTile, "; it is left out"));
        if (blobs[i].empty()) continue;
        out.polygonCount += polys[i];
        out.tiles.push_back(std::move(blobs[i]));
    }
    return out;
}

}  // namespace bm
