#include "content/weapons/WeaponEffects.h"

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
    auto& p = o.addComponent<ParticleSystem>();
    p.looping = false;
    p.duration = 0.1f;
    p.rateOverTime = 0.f;
    p.bursts = {{0.f, count}};
    p.coneAngle = 180.f;
    p.startSpeed = speed;
    p.startLifetime = life;
    p.startSize = size;
    p.fadeOut = true;
    p.startColor = colour;
    p.setMaterial(glowing(Vec4(1.f)));
    return p;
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
    ParticleSystem& p = particleBurst(t, look.count, look.speed, look.life, look.size, look.colour);
    p.gravityModifier = look.gravity;
    p.duration = look.duration;
    auto& pooled = t.addComponent<weaponkit::PooledEffect>();
    pooled.lifeTime = look.lifeTime;
    pooled.poolLimit = look.poolLimit;
    if (look.shakeFalloff > 0.f) t.addComponent<shake::ShakeOnEnable>().falloff = look.shakeFalloff;
    return t;
}

GameObject& explosionEffectTemplate(Scene& scene, const char* name, float size) {
    return burstTemplate(scene, name,
                         {.count = static_cast<int>(10 + 50 * size),
                          .speed = 7.f * size,
                          .life = 0.8f,
                          .size = 0.6f * size,
                          .colour = {1.f, 0.55f, 0.12f, 1.f},
                          .gravity = 0.3f,
                          .lifeTime = 1.2f,
                          .poolLimit = 48,
                          // A blast shakes the view; a spark of the laser does not.
                          .shakeFalloff = size >= 0.5f ? 35.f * size : 0.f});
}

}  // namespace content
