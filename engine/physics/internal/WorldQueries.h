#pragma once
// Ray casts, shape sweeps and overlap tests on the Bullet world, with the engine's filtering
// (layer masks, triggers, one collider left out). Internal to engine/physics.
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/internal/BulletMath.h"

namespace bm::detail {

class WorldImpl;
struct ColliderProxy;
struct BodyProxy;

struct QueryFilter {
    LayerMask mask = ~0;
    bool triggers = true;
    // When set: this collider is skipped and only colliders it interacts with count (the
    // layer matrix and ignored pairs), as for a CharacterController's own moves.
    const ColliderProxy* self = nullptr;
    // When set: the colliders of this body are skipped, and only colliders whose layer
    // collides with `layer` count (a vehicle's wheel rays).
    const BodyProxy* skipBody = nullptr;
    int layer = -1;
    bool skipDynamicBodies = false;
    bool accepts(const ColliderProxy& p) const;
};

struct SweepResult {
    bool hit = false;
    float fraction = 1.f;
    Vec3 point{0.f};
    Vec3 normal{0.f};
    ColliderProxy* collider = nullptr;
};

// The objects whose boxes meet one region, gathered with one broadphase walk, for several short
// rays inside it (a vehicle's wheels): each ray then tests these few instead of walking the tree.
struct RayCandidates {
    btVector3 min{0, 0, 0}, max{0, 0, 0};
    std::vector<btCollisionObject*> objects;
    bool contains(const btVector3& point) const;
};

struct WorldQueries {
    static bool raycast(WorldImpl& world, Vec3 from, Vec3 to, const QueryFilter& filter, RaycastHit* hit);
    // Fills `out` with every object in the box that the filter may let through.
    static void gather(WorldImpl& world, const btVector3& min, const btVector3& max,
                       const QueryFilter& filter, RayCandidates& out);
    // The same nearest hit as raycast() for a ray inside the candidates' box, found among them
    // alone; a ray that leaves the box walks the whole world instead.
    static bool raycastAmong(WorldImpl& world, const RayCandidates& candidates, Vec3 from, Vec3 to,
                             const QueryFilter& filter, RaycastHit* hit);
    static std::vector<RaycastHit> raycastAll(WorldImpl& world, Vec3 from, Vec3 to,
                                              const QueryFilter& filter);
    // Sweeps a convex shape from one pose to a position (same rotation). Colliders the shape
    // overlaps at the start are skipped.
    static SweepResult sweep(WorldImpl& world, const btConvexShape& shape, const Pose& from, Vec3 to,
                             const QueryFilter& filter);
    static std::vector<Collider*> overlap(WorldImpl& world, const btCollisionShape& shape, const Pose& at,
                                          const QueryFilter& filter);
    // Penetrations of a collider in the world: for each, the direction that pushes it out
    // and the depth.
    struct Penetration {
        Vec3 direction;
        float depth;
    };
    static std::vector<Penetration> penetrations(WorldImpl& world, btCollisionObject& object,
                                                 const QueryFilter& filter);
    static RaycastHit toHit(const ColliderProxy& p, Vec3 point, Vec3 normal, float distance);
};

}  // namespace bm::detail
