#pragma once
// The running scene's navigation mesh, for components. Without a mesh every query fails (and
// the first such query of a scene is logged).
#include "engine/core/Math.h"
#include "engine/nav/NavMeshInput.h"
#include "engine/nav/NavMeshPath.h"

namespace bm {

struct NavMesh {
    static constexpr int AllAreas = kNavAllAreas;

    // A path over the areas of the mask. True for a complete or partial path; `path` always
    // holds the result (no corners when invalid).
    static bool calculatePath(Vec3 from, Vec3 to, int areaMask, NavMeshPath& path);
    // The nearest mesh point within maxDistance of `source` in the areas of the mask.
    static bool samplePosition(Vec3 source, NavMeshHit& hit, float maxDistance, int areaMask);
    static NavMeshTriangulation calculateTriangulation();
};

}  // namespace bm
