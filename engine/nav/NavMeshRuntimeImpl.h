#pragma once
// Detour side of NavMeshRuntime, shared with the crowd. Engine-internal: only engine/nav
// sources include this file.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <optional>

#include "engine/nav/NavMeshRuntime.h"

namespace bm {

struct NavMeshRuntime::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    int polygons = 0;
    // How far off the mesh a point may be and still be matched to it.
    Vec3 matchHalfExtents{1.f, 2.f, 1.f};
    // The mesh as triangles, made on first asking: a hundred people asking for it as they
    // first move would otherwise walk every tile a hundred times in one step.
    std::optional<NavMeshTriangulation> triangulation;

    ~Impl() { reset(); }
    void reset();

    // Area mask -1 (all areas) and any other int become Detour's 16 include flags.
    static dtQueryFilter filterFor(int areaMask);
    // The nearest polygon within the box around `center`. Detour may name a point outside
    // the box; that counts as no match here.
    bool nearest(Vec3 center, Vec3 halfExtents, const dtQueryFilter& filter, dtPolyRef& ref,
                 Vec3& point) const;
};

inline const float* ptr(const Vec3& v) {
    return &v.x;
}
inline float* ptr(Vec3& v) {
    return &v.x;
}

}  // namespace bm
