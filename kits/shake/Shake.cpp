/*
 * Turns shake requests by name or by value into calls on the engine's shake system, then tells the
 * one listener. The name overloads look the preset up and forward to the value overloads;
 * shakeFrom() first works out a strength from the main camera's distance.
 */
#include "kits/shake/Shake.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "kits/shake/ShakeSystem.h"

namespace bm::shake {
namespace {

// The static flag limits this to one warning per run of the program, not one per engine.
ShakeSystem* systemOrLog() {
    ShakeSystem* system = ShakeSystem::current();
    static bool logged = false;
    if (!system && !logged) {
        logged = true;
        Log::warning("camera shake: no shake system in this engine; nothing shakes");
    }
    return system;
}

// Only the first unknown name is logged; a different one later stays silent.
std::optional<ShakePreset> presetOrLog(const std::string& name) {
    auto preset = findPreset(name);
    static bool logged = false;
    if (!preset && !logged) {
        logged = true;
        Log::warning("camera shake: no preset \"" + name + "\"; nothing shakes");
    }
    return preset;
}

std::function<void(float, float)>& listener() {
    static std::function<void(float, float)> l;
    return l;
}

void tell(const ShakePreset& preset, float strength) {
    // The product is clamped: magnitude 5 at strength 0.1 reports 0.5, at full strength 1.
    if (listener() && strength > 0.f)
        listener()(std::clamp(strength * preset.magnitude, 0.f, 1.f),
                   preset.fadeInSeconds + preset.fadeOutSeconds);
}

}  // namespace

void setShakeListener(std::function<void(float strength, float seconds)> l) {
    listener() = std::move(l);
}

void shakeAll(const ShakePreset& preset) {
    if (ShakeSystem* system = systemOrLog()) {
        system->shakeAll(preset);
        tell(preset, 1.f);
    }
}

void shakeAll(const std::string& preset) {
    if (auto p = presetOrLog(preset)) shakeAll(*p);
}

float falloffStrength(Vec3 point, Vec3 listener, float falloff) {
    // Written as a negation so that NaN is refused along with zero and negatives, before the
    // division below.
    if (!(falloff > 0.f)) return 0.f;
    // At 10 m with a falloff of 40 this gives 1 - 10/40 = 0.75.
    return std::clamp(1.f - glm::length(listener - point) / falloff, 0.f, 1.f);
}

void shakeFrom(const ShakePreset& preset, Vec3 point, float falloff) {
    Camera* camera = Camera::main();
    // Without a main camera there is no distance to measure, so nothing shakes and nothing is
    // logged.
    if (!camera) return;
    const float strength = falloffStrength(point, camera->transform().position(), falloff);
    if (ShakeSystem* system = systemOrLog()) {
        system->shakeAll(preset, strength);
        tell(preset, strength);
    }
}

void shakeFrom(const std::string& preset, Vec3 point, float falloff) {
    if (const auto p = presetOrLog(preset)) shakeFrom(*p, point, falloff);
}

}  // namespace bm::shake
