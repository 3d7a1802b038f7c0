#include "content/world/Explosion.h"

#include "content/weapons/WeaponEffects.h"
#include "content/world/SceneParts.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "kits/shake/ShakeOnEnable.h"
#include "kits/weapons/PooledEffect.h"

namespace content {

using namespace bm;

GameObject& vehicleExplosionTemplate(Scene& scene) {
    GameObject& t = scene.createTemplate("Explosion");
    ParticleSystem& fire = particleBurst(t, 60, 7.f, 0.9f, 0.6f, {1.f, 0.55f, 0.12f, 1.f});
    fire.duration = 0.2f;
    fire.gravityModifier = 0.3f;
    t.addComponent<weaponkit::PooledEffect>().lifeTime = 1.5f;
    t.addComponent<shake::ShakeOnEnable>();
    return t;
}

}  // namespace content
