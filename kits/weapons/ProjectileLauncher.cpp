/*
 * Turns one shot of the launcher into a projectile, scattering its direction first when a spread
 * is set.
 */
#include "kits/weapons/ProjectileLauncher.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "kits/weapons/Projectile.h"

namespace bm::weaponkit {

void ProjectileLauncher::fire(Vec3 origin, Vec3 direction) {
    const GameObject* shot = projectile.get();
    if (!shot) {
        static bool reported = false;
        if (!reported) {
            reported = true;
            Log::warning(gameObject().name() + " has no projectile to fire; its shots are skipped");
        }
        return;
    }
    if (spread > 0.f) {
        // Pitch and yaw are drawn separately in the aim's own frame: a spread of 3 gives up to 3
        // degrees on each axis, about 4.2 off at the corners.
        const Quat scatter =
            Quaternion::euler(Random::range(-spread, spread), Random::range(-spread, spread), 0.f);
        direction = Quaternion::lookRotation(direction) * scatter * Vec3(0.f, 0.f, 1.f);
    }
    launchProjectile(*shot, origin, direction, ownerObject(), targetTags, target());
}

}  // namespace bm::weaponkit
