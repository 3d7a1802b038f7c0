#include "kits/weapons/PooledEffect.h"

#include "engine/core/GameObject.h"

namespace bm::weaponkit {

void PooledEffect::onEnable() {
    cancelInvoke(&PooledEffect::finish);
    if (lifeTime > 0.f) invoke(&PooledEffect::finish, lifeTime);
}

void PooledEffect::finish() {
    cancelInvoke(&PooledEffect::finish);
    if (pooled_)
        gameObject().setActive(false);
    else
        destroy(gameObject());
}

}  // namespace bm::weaponkit
