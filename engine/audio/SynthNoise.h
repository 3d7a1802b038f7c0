#pragma once
// A small white-noise generator for synthesised clips: clips must not depend on (or disturb)
// the game's random state, and the same seed gives the same clip on every platform.
#include <cstdint>

namespace bm {

struct SynthNoise {
    uint32_t state;
    explicit SynthNoise(uint32_t seed) : state(seed * 2654435761u + 1u) {}
    // The next sample, in -1..1.
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.f - 1.f;
    }
};

}  // namespace bm
