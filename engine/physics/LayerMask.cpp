/*
 * Keeps one process-wide table of 32 layer names, seeded from the built-in ones. Lookups scan it
 * by index, define() writes only to slots that are not built in, and resetUserLayers() clears
 * those same slots.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace bm {
namespace {

// Entries after the listed ones are empty views, so layers 6 to 31 are open to define().
constexpr std::array<std::string_view, 32> kBuiltIn = {"Default", "TransparentFX", "Ignore Raycast",
                                                       "",        "Water",         "UI"};

std::array<std::string, 32>& names() {
    // Built on the first call, so code running during static initialisation can already use it.
    static std::array<std::string, 32> table = [] {
        std::array<std::string, 32> t;
        for (size_t i = 0; i < kBuiltIn.size(); ++i) t[i] = std::string(kBuiltIn[i]);
        return t;
    }();
    return table;
}

bool isBuiltIn(int layer) {
    return layer >= 0 && layer < 32 && !kBuiltIn[static_cast<size_t>(layer)].empty();
}

}  // namespace

int LayerMask::nameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const auto& t = names();
    for (int i = 0; i < 32; ++i)
        if (t[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::layerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return names()[static_cast<size_t>(layer)];
}

int LayerMask::getMask(std::initializer_list<std::string_view> list) {
    uint32_t bits = 0;
    // "Water" and "UI" are layers 4 and 5, giving 16 | 32 = 48. Shifting an unsigned 1 keeps layer
    // 31 well defined.
    for (std::string_view n : list)
        if (int layer = nameToLayer(n); layer >= 0) bits |= 1u << layer;
    return static_cast<int>(bits);
}

bool LayerMask::define(int layer, std::string name) {
    if (layer < 0 || layer > 31 || isBuiltIn(layer) || name.empty()) {
        Log::warning("layer " + std::to_string(layer) + " cannot be named \"" + name + "\"");
        return false;
    }
    // Giving a layer the name it already has succeeds; only a match on another index is refused,
    // which keeps each name on one layer.
    const int existing = nameToLayer(name);
    if (existing >= 0 && existing != layer) {
        Log::warning("layer name \"" + name + "\" already belongs to layer " + std::to_string(existing));
        return false;
    }
    names()[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

void LayerMask::resetUserLayers() {
    for (int i = 0; i < 32; ++i)
        if (!isBuiltIn(i)) names()[static_cast<size_t>(i)].clear();
}

}  // namespace bm
