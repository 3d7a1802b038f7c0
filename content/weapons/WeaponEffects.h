#pragma once
// The weapons' look and sound: projectile templates with their tracers, muzzle flashes,
// explosions and hit sparks. Every one is a pooled template (the scene needs a PoolSystem for
// the pooling; without one the copies are plain and end by themselves).
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ParticleLook.h"

namespace bm {
class GameObject;
class ParticleSystem;
class Scene;
}  // namespace bm

namespace content {

struct ProjectileLook {
    const char* name = "Bullet";
    float speed = 140.f;
    int damage = 8;
    float blastRadius = 0.f;
    int blastDamage = 0;
    float pushForce = 0.f;
    float turnRate = 0.f;
    float length = 1.2f;  // of the tracer, metres
    float thickness = 0.05f;
    bm::Vec4 colour{1.f, 0.85f, 0.4f, 1.f};
    bm::GameObject* explosion = nullptr;  // spawned where it stops
};

// A one-off burst of glowing particles on `o` in every direction (narrow it with coneAngle).
bm::ParticleSystem& particleBurst(bm::GameObject& o, int count, float speed, float life, float size,
                                  bm::Vec4 colour);

// One burst as a template of its own, ending by itself `lifeTime` seconds after it shows. The
// first layer is the template's own particle system, the others its children's.
struct BurstLook {
    std::vector<bm::ParticleLook> layers;  // each thrown as one burst of its `burst` particles
    float duration = 0.1f;                 // s over which the burst is thrown
    float lifeTime = 1.5f;
    int poolLimit = 0;         // copies the pool keeps (0: its own limit)
    float shakeFalloff = 0.f;  // m: a blast shakes the view out to here; 0: it does not shake
};
bm::GameObject& burstTemplate(bm::Scene& scene, const char* name, const BurstLook& look);
// A blast of `size` (1: a rocket, 0.3: a bullet's spark): a fire ball rolling into smoke with
// sparks flying out; the small ones are sparks alone.
BurstLook blastLook(float size);

bm::GameObject& projectileTemplate(bm::Scene& scene, const ProjectileLook& look);
// A short burst of light at a muzzle.
bm::GameObject& muzzleFlashTemplate(bm::Scene& scene, const char* name, bm::Vec4 colour, float size);
// Fire and sparks; `size` scales the burst (1: a rocket, 0.3: a bullet's spark).
bm::GameObject& explosionEffectTemplate(bm::Scene& scene, const char* name, float size);

}  // namespace content
