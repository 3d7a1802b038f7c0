/*
 * Copies a look onto a particle system, field by field, replacing its earlier settings and bursts.
 * Live particles and the play state are not touched.
 */
#include "engine/render/ParticleLook.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace bm {

void applyLook(ParticleSystem& p, const ParticleLook& look) {
    p.bursts.clear();
    if (look.burst > 0) p.bursts.push_back({0.f, look.burst});
    p.rateOverTime = look.rate;
    p.looping = look.looping;
    p.playOnAwake = look.playOnAwake;
    p.duration = look.duration;
    p.startSpeed = look.speed;
    p.startLifetime = look.life;
    p.startSize = look.size;
    p.startColor = look.color;
    p.gravityModifier = look.gravity;
    p.coneAngle = look.cone;
    p.shapeRadius = look.radius;
    p.colorOverLifetime = look.colorOverLife;
    // A colour curve does its own fading, so the plain fade is used only without one.
    p.fadeOut = look.colorOverLife.empty();
    p.sizeOverLifetime = look.sizeOverLife;
    p.drag = look.drag;
    p.speedSpread = look.speedSpread;
    p.sizeSpread = look.sizeSpread;
    p.velocityStretch = look.stretch;
    p.randomRotation = look.turned;
    p.worldSpace = look.worldSpace;
    // Zero keeps whatever limit the system has now, including one set by an earlier look.
    if (look.maxParticles > 0) p.maxParticles = look.maxParticles;
    // Emission stops at the limit, so a burst of 1500 under a limit of 1000 raises it to 1500.
    p.maxParticles = std::max(p.maxParticles, look.burst);
    p.useSprite(look.sprite, look.blend);
}

ParticleSystem& addParticles(GameObject& o, const ParticleLook& look) {
    auto& p = o.addComponent<ParticleSystem>();
    applyLook(p, look);
    return p;
}

}  // namespace bm
