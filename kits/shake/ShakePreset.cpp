#include "kits/shake/ShakePreset.h"

#include <map>

namespace bm::shake {
namespace {

std::map<std::string, ShakePreset>& presets() {
    static std::map<std::string, ShakePreset> table = {
        // A short knock: a blow landing, a door slammed.
        {"Bump", {2.5f, 4.f, 0.1f, 0.75f, {0.15f, 0.15f, 0.f}, {1.f, 1.f, 1.f}}},
        // A blast: hard and rough, dying away over a second and a half.
        {"Explosion", {5.f, 10.f, 0.f, 1.5f, {0.25f, 0.25f, 0.f}, {4.f, 1.f, 1.f}}},
        // Slow heavy rolling.
        {"Earthquake", {0.6f, 3.5f, 2.f, 10.f, {0.25f, 0.25f, 0.25f}, {1.f, 1.f, 4.f}}},
        // A camera held by hand.
        {"Handheld", {1.f, 0.25f, 5.f, 10.f, {0.f, 0.f, 0.f}, {1.f, 0.5f, 0.5f}}},
    };
    return table;
}

}  // namespace

void registerPreset(const std::string& name, const ShakePreset& preset) {
    presets()[name] = preset;
}

std::optional<ShakePreset> findPreset(const std::string& name) {
    const auto& table = presets();
    const auto it = table.find(name);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

}  // namespace bm::shake
