#include "kits/weapons/PoolSystem.h"

#include <algorithm>

#include "kits/weapons/PooledEffect.h"

namespace bm::weaponkit {

PoolSystem::Pool& PoolSystem::poolOf(const GameObject& original) {
    // Pools of templates that are gone would never be asked for again.
    std::erase_if(pools_, [](const Pool& p) { return !p.original; });
    for (Pool& p : pools_)
        if (p.original.get() == &original) return p;
    pools_.push_back({const_cast<GameObject*>(&original), {}, {}});
    return pools_.back();
}

void PoolSystem::release(PooledEffect& copy) {
    if (copy.queued_) return;
    const GameObject* original = copy.template_.get();
    if (!original) return;
    for (Pool& p : pools_)
        if (p.original.get() == original) {
            copy.queued_ = true;
            p.idle.emplace_back(&copy);
            return;
        }
}

PooledEffect* PoolSystem::takeIdle(Pool& pool) {
    while (!pool.idle.empty()) {
        PooledEffect* copy = pool.idle.front().get();
        pool.idle.pop_front();
        if (!copy || copy->gameObject().isDestroying()) continue;
        copy->queued_ = false;
        if (!copy->gameObject().activeSelf()) return copy;
    }
    return nullptr;
}

PooledEffect* PoolSystem::oldestShowing(Pool& pool) {
    PooledEffect* oldest = nullptr;
    for (const Ref<PooledEffect>& c : pool.copies)
        if (PooledEffect* copy = c.get(); copy && (!oldest || copy->lastUse_ < oldest->lastUse_))
            oldest = copy;
    return oldest;
}

GameObject& PoolSystem::spawn(const GameObject& original, Vec3 position, Quat rotation) {
    Pool& pool = poolOf(original);
    PooledEffect* copy = takeIdle(pool);
    if (!copy) {
        const auto* effect = original.getComponent<PooledEffect>();
        const int limit = std::max(1, effect && effect->poolLimit > 0 ? effect->poolLimit : maxPerTemplate);
        // Only a full pool needs to know which of its copies still exist.
        if (static_cast<int>(pool.copies.size()) >= limit)
            std::erase_if(pool.copies,
                          [](const Ref<PooledEffect>& c) { return !c || c->gameObject().isDestroying(); });
        if (static_cast<int>(pool.copies.size()) >= limit) copy = oldestShowing(pool);
    }
    if (copy) {
        GameObject& object = copy->gameObject();
        object.setActive(false);  // a copy taken over restarts its effect
        object.transform().setPositionAndRotation(position, rotation);
        copy->lastUse_ = ++uses_;
        object.setActive(true);
        return object;
    }
    GameObject& made = instantiate(original, position, rotation);
    if (auto* effect = made.getComponent<PooledEffect>()) {
        effect->pooled_ = true;
        effect->template_ = const_cast<GameObject*>(&original);
        effect->lastUse_ = ++uses_;
        pool.copies.emplace_back(effect);
    }
    return made;
}

size_t PoolSystem::pooledCount(const GameObject& original) const {
    for (const Pool& p : pools_)
        if (p.original.get() == &original)
            return static_cast<size_t>(std::count_if(
                p.copies.begin(), p.copies.end(),
                [](const Ref<PooledEffect>& c) { return c && !c->gameObject().isDestroying(); }));
    return 0;
}

GameObject& spawnEffect(const GameObject& original, Vec3 position, Quat rotation) {
    if (PoolSystem* pool = PoolSystem::instance.get(); pool && original.getComponent<PooledEffect>())
        return pool->spawn(original, position, rotation);
    return instantiate(original, position, rotation);
}

}  // namespace bm::weaponkit
