/*
 * Keeps a list of running shakes and lays their summed offsets over the cameras for drawing.
 * shakeAll() adds one entry per existing camera, animate() ages the entries and drops finished
 * ones, render() saves each camera's local pose in worn_ and applies the offset, and endFrame()
 * puts the pose back. Each render() must be followed by endFrame(), or offsets would pile up on
 * the transforms.
 */
#include "kits/shake/ShakeSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/app/EngineSetup.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace bm::shake {
namespace {

void installShakeSystem(Engine& engine, const EngineSetupOptions&) {
    engine.addSystem<ShakeSystem>();
}

// Smooth noise in -1..1: three detuned sines per axis, so the tremble never looks periodic.
float tremble(float t, float seed) {
    // The weights 1, 0.6 and 0.3 add up to 1.9, so dividing by that keeps the result in -1..1.
    return (std::sin(t * 1.0f + seed) + std::sin(t * 2.31f + seed * 1.7f) * 0.6f +
            std::sin(t * 4.13f + seed * 2.9f) * 0.3f) /
           1.9f;
}

Vec3 trembles(float t, float seed) {
    return {tremble(t, seed), tremble(t, seed + 11.f), tremble(t, seed + 23.f)};
}

}  // namespace

void useCameraShake() {
    addSystemInstaller(&installShakeSystem);
}

ShakeSystem* ShakeSystem::current() {
    Engine* engine = Engine::tryCurrent();
    return engine ? engine->system<ShakeSystem>() : nullptr;
}

void ShakeSystem::shakeAll(const ShakePreset& preset, float strength) {
    if (!(strength > 0.f)) return;
    // Each camera gets its own random seed, so that they do not tremble in step.
    for (Camera* camera : Camera::allCameras())
        shakes_.push_back({preset, std::min(strength, 1.f), 0.f, Random::range(0.f, 100.f), camera});
}

float ShakeSystem::envelope(const Shake& s) {
    const float in = s.preset.fadeInSeconds, out = s.preset.fadeOutSeconds;
    // With 2 s in and 10 s out, the envelope is 0.5 at 1 s, 1 at 2 s and 0.5 again at 7 s. A zero
    // fade-in never reaches this division, as elapsed is not below 0.
    if (s.elapsed < in) return s.elapsed / in;
    if (out <= 0.f) return 0.f;
    return std::max(0.f, 1.f - (s.elapsed - in) / out);
}

ShakeSystem::Offset ShakeSystem::offsetFor(const Camera& camera) const {
    Offset sum;
    for (const Shake& s : shakes_) {
        if (s.camera && s.camera != &camera) continue;
        const float amount = s.preset.magnitude * s.strength * envelope(s);
        const Vec3 noise = trembles(s.elapsed * s.preset.roughness, s.seed);
        // Overlapping shakes add up with no upper limit.
        sum.position += noise * s.preset.positionInfluence * amount;
        sum.rotation += noise * s.preset.rotationInfluence * amount;
    }
    return sum;
}

void ShakeSystem::animate(double dt) {
    for (Shake& s : shakes_) s.elapsed += static_cast<float>(dt);
    std::erase_if(shakes_, [](const Shake& s) { return s.elapsed >= length(s); });
}

void ShakeSystem::render() {
    if (shakes_.empty()) return;
    for (Camera* camera : Camera::allCameras()) {
        const Offset offset = offsetFor(*camera);
        Transform& t = camera->transform();
        worn_.push_back({&t, t.localPosition(), t.localRotation()});
        // The offset is turned from camera axes into the parent's space, using the rotation before
        // the shake changes it on the next line.
        t.setLocalPosition(t.localPosition() + t.localRotation() * offset.position);
        // Multiplying on the right turns the view about the camera's own axes.
        t.setLocalRotation(t.localRotation() * Quaternion::euler(offset.rotation));
    }
}

void ShakeSystem::endFrame() {
    // Restores saved values instead of subtracting offsets, so no rounding error builds up; a
    // local move made between render() and here is overwritten.
    for (const Worn& w : worn_) {
        if (!w.transform) continue;  // the camera went away this frame
        w.transform->setLocalPosition(w.position);
        w.transform->setLocalRotation(w.rotation);
    }
    worn_.clear();
}

}  // namespace bm::shake
