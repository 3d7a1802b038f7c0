#pragma once
// The weapons' look and sound: projectile templates with their tracers, muzzle flashes,
// explosions and hit sparks. Every one is a pooled template (the scene needs a PoolSystem for
// the pooling; without one the copies are plain and end by themselves).
#include "engine/core/Math.h"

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

// One burst as a template of its own, ending by itself `lifeTime` seconds after it shows.
struct BurstLook {
    int count = 20;
    float speed = 5.f, life = 0.8f, size = 0.5f;  // m/s, s, m of each particle
    bm::Vec4 colour{1.f};
    float gravity = 0.f;    // of the particles, times the world's
    float duration = 0.1f;  // s over which the burst is thrown
    float lifeTime = 1.5f;
    int poolLimit = 0;         // copies the pool keeps (0: its own limit)
    float shakeFalloff = 0.f;  // m: a blast shakes the view out to here; 0: it does not shake
};
bm::GameObject& burstTemplate(bm::Scene& scene, const char* name, const BurstLook& look);

bm::GameObject& projectileTemplate(bm::Scene& scene, const ProjectileLook& look);
// A short burst of light at a muzzle.
bm::GameObject& muzzleFlashTemplate(bm::Scene& scene, const char* name, bm::Vec4 colour, float size);
// Fire and sparks; `size` scales the burst (1: a rocket, 0.3: a bullet's spark).
bm::GameObject& explosionEffectTemplate(bm::Scene& scene, const char* name, float size);

}  // namespace content
