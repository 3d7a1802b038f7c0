/*
 * Forwards static navigation queries to the current NavigationSystem's mesh, or returns an empty
 * result when there is no system or its mesh is empty.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavigationSystem.h"

namespace bm {
namespace {

// The mesh to query, or null after logging (once a scene) that there is none.
const NavMeshRuntime* meshOrReport() {
    NavigationSystem* nav = NavigationSystem::current();
    // Without a system there is nowhere to record the report, so this case is silent.
    if (!nav) return nullptr;
    if (nav->mesh().empty()) {
        nav->reportNoMesh();
        return nullptr;
    }
    return &nav->mesh();
}

}  // namespace

bool NavMesh::calculatePath(Vec3 from, Vec3 to, int areaMask, NavMeshPath& path) {
    const NavMeshRuntime* mesh = meshOrReport();
    if (!mesh) {
        // A path object can be reused, so corners from an earlier query must not survive the
        // failure.
        path.clearCorners();
        return false;
    }
    return mesh->calculatePath(from, to, areaMask, path);
}

bool NavMesh::samplePosition(Vec3 source, NavMeshHit& hit, float maxDistance, int areaMask) {
    const NavMeshRuntime* mesh = meshOrReport();
    if (!mesh) {
        hit = NavMeshHit{};
        return false;
    }
    return mesh->samplePosition(source, hit, maxDistance, areaMask);
}

NavMeshTriangulation NavMesh::calculateTriangulation() {
    const NavMeshRuntime* mesh = meshOrReport();
    return mesh ? mesh->calculateTriangulation() : NavMeshTriangulation{};
}

}  // namespace bm
