#include "content/hero/HeroPunchBurst.h"

#include "content/weapons/WeaponEffects.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/Destroyme.h"

namespace content {

using namespace bm;

GameObject& heroPunchBurstTemplate(Scene& scene) {
    GameObject& t = scene.createTemplate("Punch_parts");
    ParticleSystem& sparks = particleBurst(t, 40, 6.f, 0.5f, 0.18f, {0.75f, 0.9f, 1.f, 1.f});
    sparks.gravityModifier = 0.4f;
    t.addComponent<Destroyme>();
    return t;
}

}  // namespace content
