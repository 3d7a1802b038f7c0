#pragma once
// Triangulates colliders for PhysicsWorld::staticGeometry (the navigation mesh's input).
// Internal to engine/physics.
#include "engine/physics/PhysicsTypes.h"

namespace bm::detail {

struct ColliderProxy;

struct StaticGeometry {
    // Appends the world-space triangles of a collider that has its own Bullet object, faces
    // pointing outwards. Spheres and capsules become inscribed polyhedra.
    static void append(const ColliderProxy& p, TriangleMesh& out);
};

}  // namespace bm::detail
