#pragma once
// How a camera shake feels: how far it throws the view, how fast it trembles, how long it
// builds up and dies away. Presets are kept by name so that scenes and components can name
// the one they use ("Bump" for a blow, "Explosion" for a blast).
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace bm::shake {

struct ShakePreset {
    float magnitude = 1.f;   // scales both influences below
    float roughness = 10.f;  // trembles per second
    float fadeInSeconds = 0.f;
    float fadeOutSeconds = 0.5f;
    Vec3 positionInfluence{0.15f, 0.15f, 0.f};  // metres along the camera's own axes
    Vec3 rotationInfluence{1.f, 1.f, 1.f};      // degrees about the camera's own axes
};

// Adds or replaces a named preset.
void registerPreset(const std::string& name, const ShakePreset& preset);
// The preset of that name: the built-in ones ("Bump", "Explosion", "Earthquake", "Handheld")
// and the registered ones; none for an unknown name.
std::optional<ShakePreset> findPreset(const std::string& name);

}  // namespace bm::shake
