#pragma once
// Layers 0..31 and masks of them. The engine names the built-in layers (0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"); content names the others with
// define() at start-up. The names are shared by every engine in the process.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace bm {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }
    constexpr bool contains(int layer) const {
        return layer >= 0 && layer < 32 && (static_cast<uint32_t>(value) >> layer) & 1u;
    }

    // -1 for a name no layer has.
    static int nameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string layerToName(int layer);
    // Bits of the named layers; unknown names add nothing.
    static int getMask(std::initializer_list<std::string_view> names);
    // Names a user layer. Refuses (logs, returns false) built-in layers, out-of-range
    // indices, empty names and a name another layer already has.
    static bool define(int layer, std::string name);
    // Forgets user layer names (tests).
    static void resetUserLayers();
};

}  // namespace bm
