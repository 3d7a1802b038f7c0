#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/render/FrameCollector.h"
#include "engine/render/QualitySettings.h"

namespace bm {
namespace {
constexpr float kGravity = 9.81f;

// The value at `t` (0..1) of keys spread evenly over 0..1.
template <typename T>
T keyAt(const std::vector<T>& keys, float t) {
    if (keys.size() == 1) return keys[0];
    const float at = Mathf::clamp(t, 0.f, 1.f) * static_cast<float>(keys.size() - 1);
    const size_t i = std::min(static_cast<size_t>(at), keys.size() - 2);
    const float f = at - static_cast<float>(i);
    return keys[i] + (keys[i + 1] - keys[i]) * f;
}

}  // namespace

void ParticleSystem::useSprite(ParticleSprite look, BlendMode blend) {
    sprite = look;
    setMaterial(particleMaterial(blend));
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    if (playOnAwake) {
        playing_ = false;
        play();
    }
}

void ParticleSystem::update() {
    simulate(Time::deltaTime());
}

void ParticleSystem::play() {
    if (playing_) return;
    playing_ = true;
    cycleTime_ = 0.f;
    rateCarry_ = 0.f;
}

void ParticleSystem::stop() {
    playing_ = false;
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) emitOne();
}

void ParticleSystem::emitOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    if (!seeded_) {
        // Own stream: effects never move the game's shared random sequence.
        rng_.reseed(randomSeed * 0x9E3779B97F4A7C15ULL + instanceId());
        seeded_ = true;
    }
    const float cosMax = std::cos(Mathf::clamp(coneAngle, 0.f, 180.f) * kDeg2Rad);
    const float cosTheta = rng_.range(cosMax, 1.f);
    const float sinTheta = std::sqrt(std::max(0.f, 1.f - cosTheta * cosTheta));
    const float phi = rng_.range(0.f, 2.f * kPi);
    Vec3 dir(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
    Vec3 offset = shapeRadius > 0.f ? rng_.insideUnitSphere() * shapeRadius : Vec3(0.f);
    Particle p;
    if (worldSpace) {
        const Quat q = transform().rotation();
        dir = q * dir;
        p.position = transform().position() + q * offset;
    } else {
        p.position = offset;
    }
    p.velocity = dir * startSpeed;
    p.lifetime = startLifetime;
    p.size = startSize;
    p.color = startColor;
    p.drawKey = rng_.value();
    // Drawn only when asked for, so systems without them keep their sequence of particles.
    if (speedSpread > 0.f) p.velocity *= 1.f - Mathf::clamp(speedSpread, 0.f, 1.f) * rng_.value();
    if (sizeSpread > 0.f) p.size *= 1.f - Mathf::clamp(sizeSpread, 0.f, 1.f) * rng_.value();
    if (randomRotation) p.rotation = rng_.range(0.f, 2.f * kPi);
    p.startSize = p.size;
    if (!colorOverLifetime.empty()) p.color = startColor * colorOverLifetime.front();
    if (!sizeOverLifetime.empty()) p.size = p.startSize * sizeOverLifetime.front();
    particles_.push_back(p);
}

void ParticleSystem::emitBetween(float from, float to) {
    for (const ParticleBurst& b : bursts)
        if (b.time >= from && b.time < to) emit(b.count);
    rateCarry_ += std::max(rateOverTime, 0.f) * (to - from);
    const int n = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(n);
    emit(n);
}

void ParticleSystem::simulate(float dt) {
    if (dt < 0.f) dt = 0.f;
    // Existing particles age first, so one emitted this step starts at age 0.
    const Vec3 gravity(0.f, -kGravity * gravityModifier, 0.f);
    std::erase_if(particles_, [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    const float slow = drag > 0.f ? std::exp(-drag * dt) : 1.f;
    for (Particle& p : particles_) {
        p.velocity = (p.velocity + gravity * dt) * slow;
        p.position += p.velocity * dt;
        const float t = p.age / p.lifetime;
        if (!colorOverLifetime.empty()) p.color = startColor * keyAt(colorOverLifetime, t);
        if (fadeOut) p.color.w = (colorOverLifetime.empty() ? startColor.w : p.color.w) * (1.f - t);
        if (!sizeOverLifetime.empty()) p.size = p.startSize * keyAt(sizeOverLifetime, t);
    }
    if (!playing_) return;
    const float span = std::max(duration, 1e-3f);
    float from = cycleTime_;
    float to = cycleTime_ + dt;
    if (looping) {
        while (to >= span) {
            emitBetween(from, span);
            from = 0.f;
            to -= span;
        }
        emitBetween(from, to);
        cycleTime_ = to;
    } else {
        if (from < span) emitBetween(from, std::min(to, span));
        cycleTime_ = std::min(to, span);
        if (cycleTime_ >= span && particles_.empty()) playing_ = false;
    }
}

void ParticleSystem::collect(FrameCollector& out, const CameraView& view) {
    if (particles_.empty() || !view.camera) return;
    const float fraction = QualitySettings::current().particleFraction;
    const Transform& cam = view.camera->transform();
    const Vec3 right = cam.right(), up = cam.up(), forward = cam.forward(), back = -forward;
    const Mat4 toWorld = worldSpace ? Mat4(1.f) : transform().localToWorldMatrix();
    const Quat toWorldTurn = worldSpace ? Quat(1.f, 0.f, 0.f, 0.f) : transform().rotation();
    const SpriteCell cell = particleSpriteCell(sprite);
    const Vec2 uvs[4] = {cell.min, {cell.min.x, cell.max.y}, cell.max, {cell.max.x, cell.min.y}};
    Mesh& mesh = out.scratchMesh();
    Bounds b;
    bool first = true;
    for (const Particle& p : particles_) {
        if (p.drawKey >= fraction) continue;
        const Vec3 centre = Vec3(toWorld * Vec4(p.position, 1.f));
        // The quad's two half axes: u along the flight for a streak, else turned in the view.
        Vec3 along = right * (p.size * 0.5f), across = up * (p.size * 0.5f);
        if (velocityStretch > 0.f) {
            const Vec3 v = toWorldTurn * p.velocity;
            const Vec3 onScreen = v - forward * glm::dot(v, forward);
            const float speed = glm::length(onScreen);
            if (speed > 1e-4f) {
                const Vec3 axis = onScreen / speed;
                along = axis * (0.5f * (p.size + speed * velocityStretch));
                across = glm::normalize(glm::cross(forward, axis)) * (p.size * 0.5f);
            }
        } else if (p.rotation != 0.f) {
            const float c = std::cos(p.rotation), s = std::sin(p.rotation);
            const Vec3 r = along, u = across;
            along = r * c + u * s;
            across = u * c - r * s;
        }
        const auto base = static_cast<uint32_t>(mesh.positions.size());
        const Vec3 corners[4] = {centre - along - across, centre - along + across, centre + along + across,
                                 centre + along - across};
        for (int i = 0; i < 4; ++i) {
            mesh.positions.push_back(corners[i]);
            mesh.normals.push_back(back);
            mesh.uvs.push_back(uvs[i]);
            mesh.colors.push_back(p.color);
        }
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        const float reach = std::max(glm::length(along), glm::length(across)) + p.size;
        if (first) {
            b.min = b.max = centre;
            first = false;
        }
        b.encapsulate(centre - Vec3(reach));
        b.encapsulate(centre + Vec3(reach));
    }
    mesh.touch();
    if (mesh.indices.empty() || !out.visible(b)) return;
    out.add(*this, mesh, Mat4(1.f), nullptr, true);
}

}  // namespace bm
