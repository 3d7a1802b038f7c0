/*
 * Converts between a colour and the single int kept in saved progress. Alpha is not stored, so
 * unpack() always returns it as 1.
 */
#include "game/core/SavedColor.h"

#include <cmath>

namespace SavedColor {

int pack(bm::Vec4 c) {
    // Clamped first so that no channel spills into its neighbour, then rounded: 0.5 becomes 128,
    // so (1, 0.5, 0) packs to 0xff8000.
    const auto byte = [](float v) { return static_cast<int>(std::lround(bm::Mathf::clamp01(v) * 255.f)); };
    return byte(c.x) << 16 | byte(c.y) << 8 | byte(c.z);
}

bm::Vec4 unpack(int packed) {
    return {((packed >> 16) & 0xff) / 255.f, ((packed >> 8) & 0xff) / 255.f, (packed & 0xff) / 255.f, 1.f};
}

std::optional<bm::Vec4> read(const IndexedIntKey& key, int index) {
    const int packed = key.get(index);
    // pack() yields 0 to 0xffffff, so a negative value can never be a real colour.
    if (packed < 0) return std::nullopt;
    return unpack(packed);
}

void write(const IndexedIntKey& key, int index, bm::Vec4 colour) {
    key.set(index, pack(colour));
}

}  // namespace SavedColor
