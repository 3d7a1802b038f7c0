#pragma once
// A launcher of projectiles: bullets, vehicle missiles, rockets. Each shot is a copy of the
// `projectile` template (pooled when the template carries a PooledEffect) sent from the
// muzzle towards the locked target or straight ahead, owned by the launcher's owner and
// hurting the launcher's target tags; a seeking launcher's missiles also turn after the
// target it had locked when they left.
#include "kits/weapons/Launcher.h"

namespace bm::weaponkit {

class ProjectileLauncher : public Launcher {
public:
    Ref<GameObject> projectile;  // template with a Projectile
    float spread = 0.f;          // degrees of random scatter per shot

protected:
    void fire(Vec3 origin, Vec3 direction) override;
};

}  // namespace bm::weaponkit
