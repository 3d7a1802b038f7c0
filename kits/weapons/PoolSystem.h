#pragma once
// The kit's pool of effects: one in a scene keeps the copies of every template that carries a
// PooledEffect and hands out a switched-off copy instead of making a new one. Copies destroyed
// by anyone else (their own effect, a scene load) simply leave the pool.
//
// spawnEffect() is what callers use: through the pool when one is live and the template
// carries a PooledEffect, else a plain copy.
#include <deque>
#include <vector>

#include "engine/core/GameObject.h"

namespace bm::weaponkit {

class PooledEffect;

class PoolSystem : public Behaviour {
public:
    // The live pool, published when it is created.
    static inline Ref<PoolSystem> instance;

    // Copies kept per template; when all are showing, the one shown longest is taken over.
    int maxPerTemplate = 16;

    void awake() override { instance = this; }
    void onDestroy() override {
        if (instance.get() == this) instance = nullptr;
    }

    // A copy of `original` at the pose, shown (its PooledEffect starts counting again).
    GameObject& spawn(const GameObject& original, Vec3 position, Quat rotation);
    // Live copies kept for `original` (tests, benchmarks).
    size_t pooledCount(const GameObject& original) const;

private:
    friend class PooledEffect;
    // A copy was switched off: it waits in its template's queue for the next spawn.
    void release(PooledEffect& copy);

    // A spawn takes a switched-off copy from the front of the queue instead of searching the
    // copies, so it costs the same with 5 or 250 of them in flight. Queue entries are checked
    // when taken (the copy may be gone, or shown again by someone else since).
    struct Pool {
        Ref<GameObject> original;
        std::vector<Ref<GameObject>> copies;  // every copy made, oldest first
        std::deque<Ref<GameObject>> idle;     // switched off, longest waiting first
    };
    Pool& poolOf(const GameObject& original);
    GameObject* takeIdle(Pool& pool);
    // Every copy is showing and the pool is full: the one shown longest.
    GameObject* oldestShowing(Pool& pool);
    std::vector<Pool> pools_;
    unsigned long long uses_ = 0;  // spawns so far: stamps each use, so the oldest is known
};

// Spawns an effect at the pose: pooled when a pool is live and the template carries a
// PooledEffect, else as a plain new object.
GameObject& spawnEffect(const GameObject& original, Vec3 position, Quat rotation);

}  // namespace bm::weaponkit
