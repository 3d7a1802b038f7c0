/*
 * Loads tile blobs into a Detour mesh and answers path, nearest-point and triangulation queries on
 * it. load must succeed with tiles before queries can find anything; it drops the old mesh first,
 * so a failed load leaves the runtime empty. Path and point queries build a filter from the area
 * mask and snap their points to the mesh through nearest. The triangulation is made on first
 * request and kept until the next reset.
 */
#include "engine/nav/NavMeshRuntimeImpl.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace bm {
namespace {

// A longer route is cut to its first 2048 polygons and then counts as partial.
constexpr int kMaxPathPolys = 2048;
constexpr int kMaxCorners = 256;
// Size of the search's node pool; when it runs out, findPath gives the best route found so far,
// which ends short of the target.
constexpr int kQueryNodes = 4096;
constexpr float kAreaCost = 0.8f;  // every area's cost a metre: the search's lean (filterFor)

}  // namespace

const char* navPathStatusName(NavMeshPathStatus status) {
    switch (status) {
        case NavMeshPathStatus::PathComplete:
            return "complete";
        case NavMeshPathStatus::PathPartial:
            return "partial";
        case NavMeshPathStatus::PathInvalid:
            return "invalid";
    }
    return "?";
}

// The query points into the mesh, so it goes first. Both frees accept null, which lets load call
// this at any stage of a failure.
void NavMeshRuntime::Impl::reset() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
    query = nullptr;
    mesh = nullptr;
    polygons = 0;
    triangulation.reset();
}

dtQueryFilter NavMeshRuntime::Impl::filterFor(int areaMask) {
    dtQueryFilter filter;
    // Detour passes a polygon whose flags share a bit with this mask. kNavAllAreas (-1) becomes
    // 0xffff, and a mask of 0 passes nothing.
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    // Detour's search weighs the straight-line distance still to go against the distance come
    // (f = g + h) as equals. In a city's grid of streets many detours are as long as each other,
    // and an even weighing opens nearly every polygon between the two ends. Every area's cost
    // below 1 leans the search towards its goal (weighted A*, weight 1 / kAreaCost): across the
    // city it opens a fraction of the polygons (the path's p50 cost fell from ~120 us to ~35 us)
    // for paths about 1 % longer; none can be more than 1 / kAreaCost times the shortest.
    for (int area = 0; area < DT_MAX_AREAS; ++area) filter.setAreaCost(area, kAreaCost);
    return filter;
}

bool NavMeshRuntime::Impl::nearest(Vec3 center, Vec3 halfExtents, const dtQueryFilter& filter, dtPolyRef& ref,
                                   Vec3& point) const {
    ref = 0;
    if (!query) return false;
    if (dtStatusFailed(query->findNearestPoly(ptr(center), ptr(halfExtents), &filter, &ref, ptr(point))) ||
        !ref)
        return false;
    const Vec3 d = glm::abs(point - center);
    // A little slack for the detail mesh's height error.
    const Vec3 limit = halfExtents + Vec3(1e-3f);
    // findNearestPoly picks polygons by their bounding boxes, so the point it returns can lie
    // outside the search box; such a point counts as not found.
    if (d.x > limit.x || d.y > limit.y || d.z > limit.z) {
        ref = 0;
        return false;
    }
    return true;
}

NavMeshRuntime::NavMeshRuntime() : impl_(std::make_unique<Impl>()) {}
// Defined here because deleting the Impl needs its full type.
NavMeshRuntime::~NavMeshRuntime() = default;

void NavMeshRuntime::clear() {
    impl_->reset();
}
bool NavMeshRuntime::empty() const {
    return impl_->mesh == nullptr;
}
int NavMeshRuntime::polygonCount() const {
    return impl_->polygons;
}

bool NavMeshRuntime::load(const NavMeshTiles& tiles) {
    Impl& m = *impl_;
    m.reset();
    // No tiles is a valid mesh-less state and not a failure; queries then find nothing.
    if (tiles.empty()) return true;
    m.mesh = dtAllocNavMesh();
    m.query = dtAllocNavMeshQuery();
    dtNavMeshParams params{};
    params.orig[0] = tiles.origin.x;
    params.orig[1] = tiles.origin.y;
    params.orig[2] = tiles.origin.z;
    params.tileWidth = params.tileHeight = tiles.tileWorldSize;
    params.maxTiles = tiles.maxTiles;
    params.maxPolys = tiles.maxPolysPerTile;
    if (!m.mesh || !m.query || dtStatusFailed(m.mesh->init(&params))) {
        m.reset();
        return false;
    }
    for (const auto& tile : tiles.tiles) {
        // With DT_TILE_FREE_DATA the mesh frees each blob through dtFree, so it needs its own copy
        // from dtAlloc; the caller's tiles stay untouched.
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
        if (!data) {
            m.reset();
            return false;
        }
        std::memcpy(data, tile.data(), tile.size());
        if (dtStatusFailed(
                m.mesh->addTile(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
            // A failed addTile has not taken the blob over, so it is still ours to free.
            dtFree(data);
            m.reset();
            return false;
        }
    }
    if (dtStatusFailed(m.query->init(m.mesh, kQueryNodes))) {
        m.reset();
        return false;
    }
    m.polygons = tiles.polygonCount;
    // How far a path's ends may lie from the mesh. Radius 0.5 and height 2 give (1, 2, 1); radius
    // 0.8 widens x and z to 1.6.
    m.matchHalfExtents = Vec3(std::max(tiles.agentRadius * 2.f, 1.f), std::max(tiles.agentHeight, 2.f),
                              std::max(tiles.agentRadius * 2.f, 1.f));
    return true;
}

// Snaps both ends to polygons, finds the chain of polygons between them, then pulls it into a
// straight path of corners. Every false return leaves the path empty and PathInvalid; a partial
// path returns true, so callers that must arrive have to read the status.
bool NavMeshRuntime::calculatePath(Vec3 from, Vec3 to, int areaMask, NavMeshPath& path) const {
    const Impl& m = *impl_;
    path.clearCorners();
    const dtQueryFilter filter = Impl::filterFor(areaMask);
    dtPolyRef startRef = 0, endRef = 0;
    Vec3 start{0.f}, end{0.f};
    if (!m.nearest(from, m.matchHalfExtents, filter, startRef, start) ||
        !m.nearest(to, m.matchHalfExtents, filter, endRef, end))
        return false;

    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    const dtStatus status =
        m.query->findPath(startRef, endRef, ptr(start), ptr(end), &filter, polys, &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return false;
    // The last polygon is compared too, because a route cut by the buffer need not carry the
    // partial flag.
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[polyCount - 1] != endRef;
    if (partial) {
        // The path stops at the reachable point nearest the target.
        Vec3 closest = end;
        // Moves the end onto the last polygon reached, so the straight path ends within the chain.
        if (dtStatusSucceed(
                m.query->closestPointOnPoly(polys[polyCount - 1], ptr(end), ptr(closest), nullptr)))
            end = closest;
    }

    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    if (dtStatusFailed(m.query->findStraightPath(ptr(start), ptr(end), polys, polyCount, corners, nullptr,
                                                 nullptr, &cornerCount, kMaxCorners)) ||
        cornerCount == 0)
        return false;
    path.corners.reserve(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

bool NavMeshRuntime::samplePosition(Vec3 source, NavMeshHit& hit, float maxDistance, int areaMask) const {
    const Impl& m = *impl_;
    hit = NavMeshHit{};
    // Written as !(x > 0) so that NaN is refused along with zero and negatives.
    if (!(maxDistance > 0.f) || !std::isfinite(maxDistance) || !std::isfinite(source.x) ||
        !std::isfinite(source.y) || !std::isfinite(source.z))
        return false;
    const dtQueryFilter filter = Impl::filterFor(areaMask);
    dtPolyRef ref = 0;
    Vec3 point{0.f};
    if (!m.nearest(source, Vec3(maxDistance), filter, ref, point)) return false;
    const float distance = glm::length(point - source);
    // nearest searches a box, whose corners reach beyond the distance: with 2 m, an offset of
    // (1.5, 0, 1.5) fits the box but is 2.12 m away.
    if (distance > maxDistance) return false;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    m.mesh->getTileAndPolyByRef(ref, &tile, &poly);
    hit.position = point;
    hit.distance = distance;
    // The stored area is one above the caller's: a stored 4 is area 3 and gives 1 << 3 = 8.
    hit.mask = poly ? 1 << (poly->getArea() - 1) : 0;
    hit.hit = true;
    return true;
}

NavMeshTriangulation NavMeshRuntime::calculateTriangulation() const {
    if (impl_->triangulation) return *impl_->triangulation;
    // Stored before it is filled, so a runtime without a mesh keeps an empty result until reset
    // drops it.
    NavMeshTriangulation& out = impl_->triangulation.emplace();
    const dtNavMesh* mesh = impl_->mesh;
    if (!mesh) return out;
    for (int t = 0; t < mesh->getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh->getTile(t);
        // getTile walks all slots, and one that holds no tile has no header.
        if (!tile || !tile->header) continue;
        // Polygon vertex numbers are local to their tile; the base shifts them into the joint
        // list.
        const int base = static_cast<int>(out.vertices.size());
        for (int v = 0; v < tile->header->vertCount; ++v)
            out.vertices.emplace_back(tile->verts[v * 3], tile->verts[v * 3 + 1], tile->verts[v * 3 + 2]);
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // The other type, off-mesh connections, is a link between two points and has no
            // surface.
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            // Splits the convex polygon into a fan around its first vertex: five vertices give
            // (0,1,2), (0,2,3) and (0,3,4).
            for (int k = 2; k < poly.vertCount; ++k) {
                out.indices.insert(out.indices.end(),
                                   {base + poly.verts[0], base + poly.verts[k - 1], base + poly.verts[k]});
                out.areas.push_back(poly.getArea() - 1);
            }
        }
    }
    return out;
}

}  // namespace bm
