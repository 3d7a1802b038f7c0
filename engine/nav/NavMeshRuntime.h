#pragma once
// A loaded navigation mesh and its queries. Owned by the NavigationSystem; game code reaches
// it through the NavMesh facade. Queries never throw: a point off the mesh, an empty mesh or
// a bad mask give an invalid result.
#include <memory>

#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshPath.h"

namespace bm {

class NavMeshRuntime {
public:
    NavMeshRuntime();
    ~NavMeshRuntime();
    NavMeshRuntime(const NavMeshRuntime&) = delete;
    NavMeshRuntime& operator=(const NavMeshRuntime&) = delete;

    // Replaces the mesh with these tiles. False when Detour rejects them (data of another
    // Detour version, say); the runtime is then empty.
    bool load(const NavMeshTiles& tiles);
    void clear();
    bool empty() const;
    int polygonCount() const;

    // Points are matched to the mesh within twice the build's agent radius (at least 1 m)
    // sideways and its agent height (at least 2 m) up and down. True when a complete or
    // partial path was found.
    bool calculatePath(Vec3 from, Vec3 to, int areaMask, NavMeshPath& path) const;
    // The nearest point of the mesh within `maxDistance` of `source`, in the areas of the mask.
    bool samplePosition(Vec3 source, NavMeshHit& hit, float maxDistance, int areaMask) const;
    NavMeshTriangulation calculateTriangulation() const;

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace bm
