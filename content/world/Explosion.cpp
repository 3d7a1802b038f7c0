/*
 * Fills in the shared burst template with the numbers of a vehicle's explosion; 0.2 s of duration
 * and 0.9 s of spark life come to 1.1 s, inside the 1.5 s lifeTime.
 */
#include "content/world/Explosion.h"

#include "content/weapons/WeaponEffects.h"

namespace content {

using namespace bm;

GameObject& vehicleExplosionTemplate(Scene& scene) {
    return burstTemplate(scene, "Explosion",
                         {.count = 60,
                          .speed = 7.f,
                          .life = 0.9f,
                          .size = 0.6f,
                          .colour = {1.f, 0.55f, 0.12f, 1.f},
                          .gravity = 0.3f,
                          .duration = 0.2f,
                          .lifeTime = 1.5f,
                          .shakeFalloff = 40.f});
}

}  // namespace content
