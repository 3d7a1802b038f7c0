#include "content/world/Explosion.h"

#include "content/world/SceneParts.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "kits/weapons/PooledEffect.h"

namespace content {

using namespace bm;

GameObject& vehicleExplosionTemplate(Scene& scene) {
    GameObject& t = scene.createTemplate("Explosion");
    auto& fire = t.addComponent<ParticleSystem>();
    fire.looping = false;
    fire.duration = 0.2f;
    fire.rateOverTime = 0.f;
    fire.bursts = {{0.f, 60}};
    fire.coneAngle = 180.f;
    fire.startSpeed = 7.f;
    fire.startLifetime = 0.9f;
    fire.startSize = 0.6f;
    fire.gravityModifier = 0.3f;
    fire.fadeOut = true;
    fire.startColor = {1.f, 0.55f, 0.12f, 1.f};
    auto glow = parts::unlit(Vec4(1.f));
    glow->blend = BlendMode::Additive;
    fire.setMaterial(glow);
    t.addComponent<weaponkit::PooledEffect>().lifeTime = 1.5f;
    return t;
}

}  // namespace content
