#include "content/hero/LandingDust.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleLook.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/ThirdPersonCharacter.h"
#include "kits/shake/Shake.h"
#include "kits/shake/ShakePreset.h"

namespace content {

using namespace bm;

int LandingDust::puffSize(float speed) {
    return std::clamp(static_cast<int>(6.f + 1.6f * speed), 6, 36);
}

void LandingDust::awake() {
    character_ = getComponent<ThirdPersonCharacter>();
    body_ = getComponent<Rigidbody>();
}

void LandingDust::update() {
    ThirdPersonCharacter* character = character_.get();
    if (!character) return;
    const bool grounded = character->m_IsGrounded;
    if (!grounded) {
        // The speed of the last airborne frame: at touch-down the ground has already stopped him.
        if (Rigidbody* body = body_.get()) fallSpeed_ = std::max(0.f, -body->velocity().y);
    } else if (!wasGrounded_) {
        // The rope counts him as grounded while it carries him, and a surface he crawls on (or
        // zips to) is no floor to raise dust from.
        const bool onRope = character->Rope && character->Rope->gameObject().activeSelf();
        const bool onSurface = character->CameraMode == CharacterCameraMode::Crawller || character->jumping;
        if (fallSpeed_ >= minSpeed && !onRope && !onSurface) land(fallSpeed_);
        fallSpeed_ = 0.f;
    }
    wasGrounded_ = grounded;
}

void LandingDust::land(float speed) {
    ++landings_;
    lastSpeed_ = speed;
    if (ParticleSystem* puff = dust.get()) {
        puff->transform().setPosition(transform().position() + Vec3(0.f, 0.05f, 0.f));
        puff->startSpeed = std::min(1.2f + 0.15f * speed, 4.f);
        puff->emit(puffSize(speed));
    }
    if (speed >= hardSpeed) {
        if (auto preset = shake::findPreset(shakePreset)) {
            shake::ShakePreset hit = *preset;
            hit.magnitude *= std::min(speed / (2.f * hardSpeed), 1.f) + 0.5f;
            shake::shakeAll(hit);
        }
    }
}

ParticleSystem& addLandingDust(GameObject& hero) {
    GameObject& o = GameObject::create("LandingDust");
    // Up, so the cone opens into a low ring round the feet.
    o.transform().setEulerAngles({-90.f, 0.f, 0.f});
    // Billows that swell as they slow, hang, drift up a little and thin out.
    ParticleSystem& p = addParticles(o, {.playOnAwake = false,
                                         .life = 0.7f,
                                         .size = 0.6f,
                                         .color = {0.72f, 0.68f, 0.6f, 0.5f},
                                         .gravity = -0.05f,
                                         .cone = 80.f,
                                         .radius = 0.25f,
                                         .sprite = ParticleSprite::Smoke,
                                         .blend = BlendMode::Transparent,
                                         .sizeOverLife = {0.6f, 1.4f, 1.8f},
                                         .drag = 2.5f,
                                         .sizeSpread = 0.35f,
                                         .turned = true,
                                         .maxParticles = 64});
    hero.addComponent<LandingDust>().dust = &p;
    return p;
}

}  // namespace content
