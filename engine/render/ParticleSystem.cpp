/*
 * Keeps a list of live particles, advances them on the CPU and turns them into camera-facing
 * quads. Each step of simulate() ages, removes and moves the existing particles, then emits for
 * the stretch of cycle time that the step covered. play() and stop() only switch emission, so
 * particles already in the air carry on after a stop. collect() reads the list without changing
 * it, which keeps drawing from affecting the simulation.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/render/FrameCollector.h"
#include "engine/render/QualitySettings.h"

namespace bm {
namespace {
constexpr float kGravity = 9.81f;
}

// Clearing the flag first stops play() from returning early, so enabling starts a new cycle.
// Particles still in the list are kept.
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

// Does nothing while already playing, so repeated calls do not restart the cycle.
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
    // At the limit new particles are dropped, not queued.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    // Seeding waits for the first particle so that a randomSeed set after creation still counts;
    // later changes to it have no effect. The instance id gives systems with equal seeds different
    // streams.
    if (!seeded_) {
        // Own stream: effects never move the game's shared random sequence.
        rng_.reseed(randomSeed * 0x9E3779B97F4A7C15ULL + instanceId());
        seeded_ = true;
    }
    const float cosMax = std::cos(Mathf::clamp(coneAngle, 0.f, 180.f) * kDeg2Rad);
    // Picking the cosine evenly, not the angle, spreads directions evenly over the cone's cap
    // instead of crowding them round its axis. At 180 degrees cosMax is -1 and the whole sphere is
    // covered.
    const float cosTheta = rng_.range(cosMax, 1.f);
    const float sinTheta = std::sqrt(std::max(0.f, 1.f - cosTheta * cosTheta));
    const float phi = rng_.range(0.f, 2.f * kPi);
    Vec3 dir(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
    Vec3 offset = shapeRadius > 0.f ? rng_.insideUnitSphere() * shapeRadius : Vec3(0.f);
    Particle p;
    // World-space particles take the object's pose once, here, and then ignore its movement. Local
    // ones are placed by collect() through the object's current matrix.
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
    // Fixed for life, so a thinned-out system shows the same particles from frame to frame instead
    // of flickering.
    p.drawKey = rng_.value();
    particles_.push_back(p);
}

// The range includes from but not to, so a burst on the boundary between two steps fires once. One
// timed at the very end of the cycle does not fire.
void ParticleSystem::emitBetween(float from, float to) {
    for (const ParticleBurst& b : bursts)
        if (b.time >= from && b.time < to) emit(b.count);
    rateCarry_ += std::max(rateOverTime, 0.f) * (to - from);
    // The fraction left over carries to the next step: a rate of 10 at 60 steps a second adds
    // about 0.167 a step, giving a particle roughly every sixth step.
    const int n = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(n);
    emit(n);
}

void ParticleSystem::simulate(float dt) {
    if (dt < 0.f) dt = 0.f;
    // Existing particles age first, so one emitted this step starts at age 0.
    const Vec3 gravity(0.f, -kGravity * gravityModifier, 0.f);
    // Removing expired particles first also guarantees a lifetime above zero for the fade's
    // division below.
    std::erase_if(particles_, [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    for (Particle& p : particles_) {
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        if (fadeOut) p.color.w = startColor.w * (1.f - p.age / p.lifetime);
    }
    if (!playing_) return;
    // The minimum keeps the loop below finite when duration is zero.
    const float span = std::max(duration, 1e-3f);
    float from = cycleTime_;
    float to = cycleTime_ + dt;
    if (looping) {
        // A step may cross the end of a cycle, even several times. With a span of 1, a step of 0.3
        // from 0.9 emits for 0.9 to 1, then for 0 to 0.2.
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
        // Time rests at the end of the span, where nothing more is emitted, until the last
        // particle is gone.
        if (cycleTime_ >= span && particles_.empty()) playing_ = false;
    }
}

void ParticleSystem::collect(FrameCollector& out, const CameraView& view) {
    if (particles_.empty() || !view.camera) return;
    const float fraction = QualitySettings::current().particleFraction;
    const Transform& cam = view.camera->transform();
    const Vec3 right = cam.right(), up = cam.up(), back = -cam.forward();
    const Mat4 toWorld = worldSpace ? Mat4(1.f) : transform().localToWorldMatrix();
    Mesh& mesh = out.scratchMesh();
    Bounds b;
    bool first = true;
    for (const Particle& p : particles_) {
        if (p.drawKey >= fraction) continue;
        const Vec3 centre = Vec3(toWorld * Vec4(p.position, 1.f));
        // The quad is spread along the camera's axes in world space, so the object's scale moves
        // local particles apart but does not enlarge them.
        const Vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        const auto base = static_cast<uint32_t>(mesh.positions.size());
        const Vec3 corners[4] = {centre - r - u, centre - r + u, centre + r + u, centre + r - u};
        const Vec2 uvs[4] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
        for (int i = 0; i < 4; ++i) {
            mesh.positions.push_back(corners[i]);
            mesh.normals.push_back(back);
            mesh.uvs.push_back(uvs[i]);
            mesh.colors.push_back(p.color);
        }
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        if (first) {
            b.min = b.max = centre;
            first = false;
        }
        // A corner lies about 0.71 of the size from the centre, so padding by the full size holds
        // the quad at any camera angle.
        b.encapsulate(centre - Vec3(p.size));
        b.encapsulate(centre + Vec3(p.size));
    }
    mesh.touch();
    if (mesh.indices.empty() || !out.visible(b)) return;
    // The vertices are already in world space, hence the identity matrix.
    out.add(*this, mesh, Mat4(1.f), nullptr, true);
}

}  // namespace bm
