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

    void onEnable() override;
    // Ends this copy now: back to its pool, or destroyed when no pool keeps it.
    void finish();

private:
    friend class PoolSystem;
    bool pooled_ = false;
};

}  // namespace bm::weaponkit
