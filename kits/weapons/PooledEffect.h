#pragma once
// Marks a template as an effect the pool system may keep and reuse (an explosion, a muzzle
// flash, a hit spark). Every copy ends by itself `lifeTime` seconds (scaled) after it was
// shown: a copy the pool keeps is switched off and waits for its next use, any other copy is
// destroyed. So no spawned effect stays in the world for good.
#include "engine/core/Behaviour.h"

namespace bm::weaponkit {

class PooledEffect : public Behaviour {
public:
    float lifeTime = 2.f;  // seconds; 0 or less: the copy lives until someone ends it
    // Copies the pool keeps of this template at most; 0: the pool's own limit. Projectiles
    // raise it, so that a burst of fire does not take over shots still in flight.
    int poolLimit = 0;

    void onEnable() override;
    void onDisable() override;
    // Ends this copy now: back to its pool, or destroyed when no pool keeps it.
    void finish();

private:
    friend class PoolSystem;
    bool pooled_ = false;
    bool queued_ = false;             // waiting in its pool's queue of switched-off copies
    unsigned long long lastUse_ = 0;  // the pool's count of spawns when this copy was shown
    Ref<GameObject> template_;        // what the pool copied it from
};

}  // namespace bm::weaponkit
