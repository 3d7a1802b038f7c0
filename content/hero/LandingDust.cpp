#include "content/hero/LandingDust.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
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

// A soft round puff: opaque in the middle, fading to nothing at the rim, so the particles'
// quads read as dust and not as squares.
std::shared_ptr<Texture> puffTexture() {
    static std::weak_ptr<Texture> cached;
    if (auto t = cached.lock()) return t;
    constexpr int n = 32;
    auto t = std::make_shared<Texture>(n, n);
    t->name = "DustPuff";
    t->wrap = Texture::Wrap::Clamp;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = (x + 0.5f) / n * 2.f - 1.f, dy = (y + 0.5f) / n * 2.f - 1.f;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float a = std::clamp(1.f - r, 0.f, 1.f);
            t->setPixel(x, y, {1.f, 1.f, 1.f, a * a * (3.f - 2.f * a)});
        }
    t->touch();
    cached = t;
    return t;
}

ParticleSystem& addLandingDust(GameObject& hero) {
    GameObject& o = GameObject::create("LandingDust");
    // Up, so the cone opens into a low ring round the feet.
    o.transform().setEulerAngles({-90.f, 0.f, 0.f});
    auto& p = o.addComponent<ParticleSystem>();
    p.playOnAwake = false;
    p.looping = false;
    p.rateOverTime = 0.f;
    p.coneAngle = 80.f;
    p.shapeRadius = 0.25f;
    p.startLifetime = 0.7f;
    p.startSize = 0.6f;
    p.gravityModifier = -0.05f;  // dust hangs and drifts up a little
    p.fadeOut = true;
    p.maxParticles = 64;
    p.startColor = {0.72f, 0.68f, 0.6f, 0.5f};
    auto material = Material::make(ShaderKind::Unlit, Vec4(1.f));
    material->setMainTexture(puffTexture());
    material->blend = BlendMode::Transparent;
    p.setMaterial(material);
    hero.addComponent<LandingDust>().dust = &p;
    return p;
}

}  // namespace content
