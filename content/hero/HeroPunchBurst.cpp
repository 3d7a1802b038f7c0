/*
 * Sets up the punch's spark burst through burstTemplate: 40 sparks that live half a second, well
 * inside the one-second lifeTime.
 */
#include "content/hero/HeroPunchBurst.h"

#include "content/weapons/WeaponEffects.h"

namespace content {

bm::GameObject& heroPunchBurstTemplate(bm::Scene& scene) {
    return burstTemplate(scene, "Punch_parts",
                         {.count = 40,
                          .speed = 6.f,
                          .life = 0.5f,
                          .size = 0.18f,
                          .colour = {0.75f, 0.9f, 1.f, 1.f},
                          .gravity = 0.4f,
                          .lifeTime = 1.f});
}

}  // namespace content
