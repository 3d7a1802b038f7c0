/*
 * Replays one particle effect at a given place and fades its material, restarting cleanly when
 * called again mid-fade.
 */
#include "game/combat/ParticleSystemScript.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "kits/tween/Tweens.h"

using namespace bm;

void ParticleSystemScript::start() {
    particle_ = getComponent<ParticleSystem>();
    if (particle_) material_ = particle_->material();
}

void ParticleSystemScript::PlayParticleAtPosition(Vec3 position) {
    // A call may come before start() has run.
    if (!particle_) start();
    if (!particle_) return;
    transform().setPosition(position);
    particle_->play();
    if (!material_) return;
    // An earlier fade still running would keep pulling down the alpha reset below.
    tween::killTweensOf(*material_);
    Vec4 colour = material_->getColor("_Color");
    colour.w = 1.f;
    material_->setColor("_Color", colour);
    tween::fadeTo(material_, 0.f, particle_->startLifetime).setEase(tween::Ease::InExpo);
}
