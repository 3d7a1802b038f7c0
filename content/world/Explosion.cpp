#include "content/world/Explosion.h"

#include "content/weapons/WeaponEffects.h"

namespace content {

using namespace bm;

GameObject& vehicleExplosionTemplate(Scene& scene) {
    // A car's tank goes up bigger than a rocket and over longer.
    BurstLook look = blastLook(1.3f);
    look.duration = 0.2f;
    look.lifeTime += 0.1f;
    look.poolLimit = 0;
    look.shakeFalloff = 40.f;
    return burstTemplate(scene, "Explosion", look);
}

}  // namespace content
