#pragma once
// Triggers are overlaps: a pair with a trigger on one side is tested for shared volume only,
// never solved for contact points (Bullet's narrowphase would run GJK and EPA on it twice a
// step, and a trigger round a parked car overlaps it every step). Internal to engine/physics.
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace bm::detail {

struct ColliderProxy;

enum class Overlap { No, Yes, Unsupported };

// Whether two placed shapes share volume (touching is not overlapping). Spheres against
// spheres, boxes and capsules exactly; other convex pairs by GJK's distance alone; anything
// not convex is Unsupported.
Overlap shapesOverlap(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
                      const btTransform& tb);

struct TriggerPair {
    ColliderProxy* a;
    ColliderProxy* b;
};

// The overlapping collider pairs of two collision objects of which one is a trigger (a body's
// compound counts child by child), appended to `out`. Pairs the layers or ignored pairs keep
// apart are left out. False, with nothing appended, when a shape needs Bullet's narrowphase.
bool collectTriggerOverlaps(const btCollisionObject& o0, const btCollisionObject& o1,
                            std::vector<TriggerPair>& out);

}  // namespace bm::detail
