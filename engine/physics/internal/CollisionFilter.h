#pragma once
// Bullet's hooks that decide which colliders meet: broadphase groups and same-body pairs
// (once per new pair), the layer matrix and ignored pairs (every step, per pair and per
// compound child pair), and the material mix of each new contact. Internal to engine/physics.
#include <btBulletDynamicsCommon.h>

namespace bm::detail {

class CollisionFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    // Installs the per-pair, compound-child and contact-added hooks. Bullet keeps the latter
    // two in globals; they read everything from the proxies, so one set serves every world.
    static void install(btCollisionDispatcher& dispatcher);
};

}  // namespace bm::detail
