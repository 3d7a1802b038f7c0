#pragma once
// Results of navigation queries, free of any Detour type so game code can hold them.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace bm {

enum class NavMeshPathStatus {
    PathComplete,  // reaches the target
    PathPartial,   // ends at the reachable point nearest the target
    PathInvalid,   // no path (a point off the mesh, no mesh)
};

const char* navPathStatusName(NavMeshPathStatus status);

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    // The straight path: the start point on the mesh, every turn, the end point.
    std::vector<Vec3> corners;

    void clearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
};

struct NavMeshHit {
    Vec3 position{0.f};
    float distance = 0.f;
    int mask = 0;  // the area bit of the polygon hit
    bool hit = false;
};

struct NavMeshTriangulation {
    std::vector<Vec3> vertices;
    std::vector<int> indices;  // three per triangle
    std::vector<int> areas;    // one per triangle
};

}  // namespace bm
