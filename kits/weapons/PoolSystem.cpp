/*
 * Lends out copies of effect templates and queues them for reuse. A spawn finds the template's
 * pool, tries the idle queue, then takes over a showing copy if the limit is reached, and builds a
 * new object only when both give nothing. Switching a copy off closes the circle:
 * PooledEffect::onDisable calls release, which puts the copy in the queue. References to destroyed
 * objects may linger in the lists and are dropped when a spawn meets them.
 */
#include "kits/weapons/PoolSystem.h"

#include <algorithm>

#include "kits/weapons/PooledEffect.h"

namespace bm::weaponkit {

// The reference points into pools_, so it holds only until a pool is next added or erased.
PoolSystem::Pool& PoolSystem::poolOf(const GameObject& original) {
    // Pools of templates that are gone would never be asked for again.
    std::erase_if(pools_, [](const Pool& p) { return !p.original; });
    for (Pool& p : pools_)
        if (p.original.get() == &original) return p;
    pools_.push_back({const_cast<GameObject*>(&original), {}, {}});
    return pools_.back();
}

void PoolSystem::release(PooledEffect& copy) {
    // A copy has at most one queue entry: queued_ stays set until takeIdle pops it.
    if (copy.queued_) return;
    const GameObject* original = copy.template_.get();
    if (!original) return;
    for (Pool& p : pools_)
        if (p.original.get() == original) {
            copy.queued_ = true;
            p.idle.emplace_back(&copy.gameObject());
            return;
        }
}

GameObject* PoolSystem::takeIdle(Pool& pool) {
    while (!pool.idle.empty()) {
        GameObject* copy = pool.idle.front().get();
        pool.idle.pop_front();
        if (!copy || copy->isDestroying()) continue;
        auto* effect = copy->getComponent<PooledEffect>();
        if (effect) effect->queued_ = false;
        // A copy that someone else has shown again is passed over; with queued_ cleared, its next
        // switch-off queues it afresh.
        if (effect && !copy->activeSelf()) return copy;
    }
    return nullptr;
}

GameObject* PoolSystem::oldestShowing(Pool& pool) {
    GameObject* oldest = nullptr;
    unsigned long long oldestUse = 0;
    for (const Ref<GameObject>& c : pool.copies) {
        const auto* effect = c->getComponent<PooledEffect>();
        const unsigned long long use = effect ? effect->lastUse_ : 0;
        if (!oldest || use < oldestUse) {
            oldest = c.get();
            oldestUse = use;
        }
    }
    return oldest;
}

GameObject& PoolSystem::spawn(const GameObject& original, Vec3 position, Quat rotation) {
    Pool& pool = poolOf(original);
    GameObject* copy = takeIdle(pool);
    if (!copy) {
        const auto* effect = original.getComponent<PooledEffect>();
        // The template's own limit wins when set, and the result is at least 1: poolLimit 40 gives
        // 40, poolLimit 0 gives maxPerTemplate, and if that is 0 too, 1. A full pool therefore
        // holds a copy for oldestShowing to return.
        const int limit = std::max(1, effect && effect->poolLimit > 0 ? effect->poolLimit : maxPerTemplate);
        // Only a full pool needs to know which of its copies still exist.
        if (static_cast<int>(pool.copies.size()) >= limit)
            std::erase_if(pool.copies, [](const Ref<GameObject>& c) { return !c || c->isDestroying(); });
        if (static_cast<int>(pool.copies.size()) >= limit) copy = oldestShowing(pool);
    }
    if (copy) {
        // For a copy taken over this also runs release, so it sits in the queue while it shows,
        // and takeIdle sorts that entry out later. The pose is set before switching on, so
        // onEnable already sees the new place.
        copy->setActive(false);  // a copy taken over restarts its effect
        copy->transform().setPositionAndRotation(position, rotation);
        if (auto* effect = copy->getComponent<PooledEffect>()) effect->lastUse_ = ++uses_;
        copy->setActive(true);
        return *copy;
    }
    GameObject& made = instantiate(original, position, rotation);
    if (auto* effect = made.getComponent<PooledEffect>()) {
        effect->pooled_ = true;
        effect->template_ = const_cast<GameObject*>(&original);
        effect->lastUse_ = ++uses_;
    }
    pool.copies.emplace_back(&made);
    return made;
}

size_t PoolSystem::pooledCount(const GameObject& original) const {
    for (const Pool& p : pools_)
        if (p.original.get() == &original)
            return static_cast<size_t>(
                std::count_if(p.copies.begin(), p.copies.end(),
                              [](const Ref<GameObject>& c) { return c && !c->isDestroying(); }));
    return 0;
}

GameObject& spawnEffect(const GameObject& original, Vec3 position, Quat rotation) {
    if (PoolSystem* pool = PoolSystem::instance.get(); pool && original.getComponent<PooledEffect>())
        return pool->spawn(original, position, rotation);
    return instantiate(original, position, rotation);
}

}  // namespace bm::weaponkit
