#include "content/hero/HeroPunchBurst.h"

#include "content/weapons/WeaponEffects.h"

namespace content {

bm::GameObject& heroPunchBurstTemplate(bm::Scene& scene) {
    using bm::ParticleSprite;
    // Pale blue streaks flying off the fist, round a flash of the blow itself.
    return burstTemplate(scene, "Punch_parts",
                         {.layers = {{.burst = 28,
                                      .speed = 7.f,
                                      .life = 0.35f,
                                      .size = 0.07f,
                                      .color = {0.75f, 0.9f, 1.f, 1.f},
                                      .gravity = 0.4f,
                                      .sprite = ParticleSprite::Spark,
                                      .drag = 2.f,
                                      .speedSpread = 0.6f,
                                      .stretch = 0.04f},
                                     {.burst = 3,
                                      .speed = 0.3f,
                                      .life = 0.16f,
                                      .size = 0.6f,
                                      .color = {0.8f, 0.92f, 1.f, 0.8f},
                                      .sizeOverLife = {0.5f, 1.4f},
                                      .sizeSpread = 0.3f}},
                          .lifeTime = 1.f});
}

}  // namespace content
