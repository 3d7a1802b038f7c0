#include "content/weapons/WeaponEffects.h"

#include <algorithm>

#include "content/world/SceneParts.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleSystem.h"
#include "kits/shake/ShakeOnEnable.h"
#include "kits/weapons/PooledEffect.h"
#include "kits/weapons/Projectile.h"

namespace content {

using namespace bm;

namespace {

// Enough pooled shots for every launcher of a busy street firing at once.
constexpr int kShotsInFlight = 256;

std::shared_ptr<Material> glowing(Vec4 colour) {
    auto m = parts::unlit(colour);
    m->blend = BlendMode::Additive;
    return m;
}

}  // namespace

ParticleSystem& particleBurst(GameObject& o, int count, float speed, float life, float size, Vec4 colour) {
    return addParticles(o, {.burst = count, .speed = speed, .life = life, .size = size, .color = colour});
}

GameObject& projectileTemplate(Scene& scene, const ProjectileLook& look) {
    GameObject& t = scene.createTemplate(look.name);
    auto& shot = t.addComponent<weaponkit::Projectile>();
    shot.speed = look.speed;
    shot.Damage = look.damage;
    shot.blastRadius = look.blastRadius;
    shot.blastDamage = look.blastDamage;
    shot.pushForce = look.pushForce;
    shot.turnRate = look.turnRate;
    shot.lifeTime = 2.5f;
    shot.explosion = look.explosion;
    // The tracer: a thin glowing streak trailing the shot's head.
    parts::meshObject(scene, "Tracer", MeshShapes::box({look.thickness, look.thickness, look.length}),
                      glowing(look.colour), {{0.f, 0.f, -look.length * 0.5f}}, false, &t.transform());
    auto& pooled = t.addComponent<weaponkit::PooledEffect>();
    pooled.lifeTime = 0.f;  // the projectile ends itself
    pooled.poolLimit = kShotsInFlight;
    return t;
}

GameObject& muzzleFlashTemplate(Scene& scene, const char* name, Vec4 colour, float size) {
    GameObject& t = scene.createTemplate(name);
    ParticleSystem& p = particleBurst(t, 10, 3.f, 0.08f, 0.25f * size, colour);
    p.coneAngle = 25.f;
    parts::meshObject(scene, "Flash", MeshShapes::sphere(0.12f * size, 8, 6), glowing(colour), {}, false,
                      &t.transform());
    auto& pooled = t.addComponent<weaponkit::PooledEffect>();
    pooled.lifeTime = 0.06f;
    pooled.poolLimit = 32;
    return t;
}

GameObject& burstTemplate(Scene& scene, const char* name, const BurstLook& look) {
    GameObject& t = scene.createTemplate(name);
    for (size_t i = 0; i < look.layers.size(); ++i) {
        GameObject& holder = i == 0 ? t : parts::object(scene, "Layer", {}, &t.transform());
        addParticles(holder, look.layers[i]).duration = look.duration;
    }
    auto& pooled = t.addComponent<weaponkit::PooledEffect>();
    pooled.lifeTime = look.lifeTime;
    pooled.poolLimit = look.poolLimit;
    if (look.shakeFalloff > 0.f) t.addComponent<shake::ShakeOnEnable>().falloff = look.shakeFalloff;
    return t;
}

BurstLook blastLook(float size) {
    const float s = size;
    BurstLook look;
    // Sparks: hot streaks thrown fast, falling and cooling from yellow to red.
    look.layers.push_back(
        {.burst = static_cast<int>(8 + 24 * s),
         .speed = 5.f + 11.f * s,
         .life = 0.3f + 0.2f * s,
         .size = 0.05f + 0.07f * s,
         .gravity = 1.f,
         .sprite = ParticleSprite::Spark,
         .colorOverLife = {{1.f, 0.95f, 0.7f, 1.f}, {1.f, 0.6f, 0.2f, 0.8f}, {1.f, 0.3f, 0.05f, 0.f}},
         .speedSpread = 0.6f,
         .stretch = 0.035f});
    float longest = look.layers.back().life;
    if (s >= 0.3f) {
        // The fire ball: white-hot at the heart, swelling, burning down through orange to red.
        look.layers.push_back({.burst = static_cast<int>(5 + 12 * s),
                               .speed = 5.5f * s,
                               .life = 0.35f + 0.3f * std::min(s, 1.5f),
                               .size = 1.5f * s,
                               .gravity = -0.15f,
                               .radius = 0.25f * s,
                               .sprite = ParticleSprite::FireBall,
                               .blend = BlendMode::Transparent,  // added light would wash to white by day
                               .colorOverLife = {{1.f, 0.9f, 0.55f, 0.95f},
                                                 {1.f, 0.55f, 0.14f, 0.9f},
                                                 {0.75f, 0.2f, 0.05f, 0.55f},
                                                 {0.2f, 0.06f, 0.02f, 0.f}},
                               .sizeOverLife = {0.6f, 1.3f, 1.6f},
                               .drag = 4.f,
                               .speedSpread = 0.7f,
                               .sizeSpread = 0.4f,
                               .turned = true});
        // Smoke rising out of it, darkest as it comes and greying as it thins.
        look.layers.push_back({.burst = static_cast<int>(4 + 10 * s),
                               .speed = 3.f * s,
                               .life = 1.2f + 0.5f * std::min(s, 1.5f),
                               .size = 1.6f * s,
                               .gravity = -0.12f,
                               .radius = 0.3f * s,
                               .sprite = ParticleSprite::Smoke,
                               .blend = BlendMode::Transparent,
                               .colorOverLife = {{0.2f, 0.18f, 0.16f, 0.f},
                                                 {0.18f, 0.17f, 0.16f, 0.75f},
                                                 {0.3f, 0.29f, 0.28f, 0.5f},
                                                 {0.42f, 0.42f, 0.42f, 0.f}},
                               .sizeOverLife = {0.5f, 1.6f, 2.4f},
                               .drag = 2.f,
                               .speedSpread = 0.6f,
                               .sizeSpread = 0.3f,
                               .turned = true});
        longest = look.layers.back().life;
    }
    if (s >= 0.5f)
        // The flash of the blast itself: a moment of added light at its heart.
        look.layers.push_back({.burst = static_cast<int>(2 + 2 * s),
                               .speed = 0.5f * s,
                               .life = 0.12f + 0.08f * s,
                               .size = 2.2f * s,
                               .color = {1.f, 0.85f, 0.5f, 0.7f},
                               .sizeOverLife = {0.6f, 1.2f},
                               .sizeSpread = 0.3f});
    look.lifeTime = look.duration + longest + 0.1f;
    look.poolLimit = 48;
    // A blast shakes the view; a spark of the laser does not.
    look.shakeFalloff = s >= 0.5f ? 35.f * s : 0.f;
    return look;
}

GameObject& explosionEffectTemplate(Scene& scene, const char* name, float size) {
    return burstTemplate(scene, name, blastLook(size));
}

}  // namespace content
