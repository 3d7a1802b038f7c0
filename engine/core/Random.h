#pragma once
// Seedable random numbers. The same seed gives the same sequence on every platform (no
// std:: distributions, whose output differs between standard libraries).
#include <cstdint>

#include "engine/core/Math.h"

namespace bm {

// A PCG32 generator; cheap to copy, so subsystems that need their own stream (the city
// generator) keep one instead of disturbing the shared sequence.
class Rng {
public:
    explicit Rng(uint64_t seed = 0x853c49e6748fea9bULL) { seed_(seed); }
    void reseed(uint64_t seed) { seed_(seed); }
    uint32_t next();
    // [min, max): max is exclusive; returns min when max <= min.
    int range(int min, int max);
    // [min, max]: both ends inclusive.
    float range(float min, float max);
    // [0, 1] inclusive.
    float value();
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();
    Vec2 insideUnitCircle();

private:
    void seed_(uint64_t seed);
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

// The engine's shared stream, seeded by --seed (or 0).
struct Random {
    static void initState(uint64_t seed);
    static int range(int min, int max);
    static float range(float min, float max);
    static float value();
    static Vec3 insideUnitSphere();
    static Vec3 onUnitSphere();
    static Vec2 insideUnitCircle();
    static Rng& shared();
};

}  // namespace bm
