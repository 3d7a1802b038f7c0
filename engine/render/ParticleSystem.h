#pragma once
// Sparks, smoke and dust simulated on the CPU and drawn as quads facing the camera. A system
// plays for `duration` seconds (scaled) and starts over when `looping`; it emits `rateOverTime`
// particles a second plus its bursts, each at a time of the cycle. Particles leave the object
// along its forward within `coneAngle`, from a sphere of `shapeRadius`, and live
// `startLifetime` seconds under `gravityModifier` x 9.81 m/s^2.
//
// Simulation runs in update() with the engine clock whether or not anything is drawn, so
// counts and positions are the same headless; quality levels only thin out what is drawn.
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace bm {

struct ParticleBurst {
    float time = 0.f;  // seconds into the cycle
    int count = 30;
};

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0.f;
    float lifetime = 1.f;
    float size = 1.f;
    Vec4 color{1.f};
    float drawKey = 0.f;  // 0..1; drawn while below the quality level's fraction
};

class ParticleSystem : public Renderer {
public:
    float duration = 5.f;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 5.f;
    float startSpeed = 5.f;
    float startSize = 1.f;
    Vec4 startColor{1.f};
    float gravityModifier = 0.f;
    int maxParticles = 1000;
    float rateOverTime = 10.f;
    std::vector<ParticleBurst> bursts;
    float coneAngle = 25.f;  // degrees from forward; 180 emits in every direction
    float shapeRadius = 0.f;
    bool worldSpace = true;  // false: particles move with the object
    bool fadeOut = false;    // alpha falls to 0 over each particle's life
    uint64_t randomSeed = 1;

    void play();
    // Stops emitting; live particles run out their lives.
    void stop();
    void clear() { particles_.clear(); }
    // Emits particles now, whether playing or not.
    void emit(int count);
    // From play() until stop(), or until a non-looping system has emitted for its duration
    // and its last particle has died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && (looping || cycleTime_ < duration); }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float time() const { return cycleTime_; }

    // Advances the simulation by dt seconds (update() does this with the frame's time).
    void simulate(float dt);

    void onEnable() override;
    void update() override;
    void collect(FrameCollector& out, const CameraView& view) override;

private:
    void emitOne();
    void emitBetween(float from, float to);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0.f;
    float rateCarry_ = 0.f;
    bool seeded_ = false;
    Rng rng_;
};

}  // namespace bm
