#include "kits/weapons/PoolSystem.h"

#include <algorithm>

#include "kits/weapons/PooledEffect.h"

namespace bm::weaponkit {

PoolSystem::Pool& PoolSystem::poolOf(const GameObject& original) {
    // Pools of templates that are gone would never be asked for again.
    std::erase_if(pools_, [](const Pool& p) { return !p.original; });
    for (Pool& p : pools_)
        if (p.original.get() == &original) return p;
    pools_.push_back({const_cast<GameObject*>(&original), {}});
    return pools_.back();
}

GameObject& PoolSystem::spawn(const GameObject& original, Vec3 position, Quat rotation) {
    Pool& pool = poolOf(original);
    std::erase_if(pool.copies, [](const Ref<GameObject>& c) { return !c || c->isDestroying(); });
    auto idle = std::find_if(pool.copies.begin(), pool.copies.end(),
                             [](const Ref<GameObject>& c) { return !c->activeSelf(); });
    const auto* effect = original.getComponent<PooledEffect>();
    const int limit = effect && effect->poolLimit > 0 ? effect->poolLimit : maxPerTemplate;
    if (idle == pool.copies.end() && static_cast<int>(pool.copies.size()) >= std::max(1, limit))
        idle = pool.copies.begin();  // every copy is showing: the oldest is taken over
    if (idle != pool.copies.end()) {
        Ref<GameObject> copy = *idle;
        pool.copies.erase(idle);
        pool.copies.push_back(copy);
        copy->setActive(false);  // a copy taken over restarts its effect
        copy->transform().setPositionAndRotation(position, rotation);
        copy->setActive(true);
        return *copy;
    }
    GameObject& copy = instantiate(original, position, rotation);
    if (auto* effect = copy.getComponent<PooledEffect>()) effect->pooled_ = true;
    pool.copies.emplace_back(&copy);
    return copy;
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
