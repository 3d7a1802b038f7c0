#include "kits/weapons/PooledEffect.h"

#include "engine/core/GameObject.h"
#include "kits/weapons/PoolSystem.h"

namespace bm::weaponkit {

void PooledEffect::onEnable() {
    cancelInvoke(&PooledEffect::finish);
    if (lifeTime > 0.f) invoke(&PooledEffect::finish, lifeTime);
}

void PooledEffect::onDisable() {
    // However the copy was switched off (its own end, a projectile's hit, a caller), the
    // pool hears of it and hands it out again.
    if (PoolSystem* pool = PoolSystem::instance.get(); pool && pooled_) pool->release(*this);
}

void PooledEffect::finish() {
    cancelInvoke(&PooledEffect::finish);
    if (pooled_)
        gameObject().setActive(false);
    else
        destroy(gameObject());
}

}  // namespace bm::weaponkit
