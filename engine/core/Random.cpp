/*
 * Generates integers with next() and derives every other value from them, so each call advances
 * the stream and call order affects later results. Random forwards to one shared Rng, which has no
 * locking.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace bm {

void Rng::seed_(uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the generator to reach its full period.
    inc_ = (seed << 1u) | 1u;
    next();
    state_ += seed ^ 0x9E3779B97F4A7C15ULL;
    next();
}

uint32_t Rng::next() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask keeps the left shift at 0 when rot is 0; a shift by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

int Rng::range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Scales by multiplying and keeping the high half: for range(0, 10), a draw of 2^31 gives 5.
    // The 64-bit span cannot overflow.
    return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(next()) * span) >> 32u));
}

float Rng::value() {
    return static_cast<float>(next() / 4294967295.0);
}

float Rng::range(float min, float max) {
    return min + (max - min) * value();
}

Vec3 Rng::insideUnitSphere() {
    for (;;) {
        Vec3 p(range(-1.f, 1.f), range(-1.f, 1.f), range(-1.f, 1.f));
        // Rejecting points outside the sphere keeps the distribution even, at a varying number of
        // draws.
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

Vec3 Rng::onUnitSphere() {
    for (;;) {
        const Vec3 p = insideUnitSphere();
        const float len = glm::length(p);
        if (len > 1e-3f) return p / len;
    }
}

Vec2 Rng::insideUnitCircle() {
    for (;;) {
        Vec2 p(range(-1.f, 1.f), range(-1.f, 1.f));
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

Rng& Random::shared() {
    static Rng rng(0);
    return rng;
}

void Random::initState(uint64_t seed) {
    shared().reseed(seed);
}
int Random::range(int min, int max) {
    return shared().range(min, max);
}
float Random::range(float min, float max) {
    return shared().range(min, max);
}
float Random::value() {
    return shared().value();
}
Vec3 Random::insideUnitSphere() {
    return shared().insideUnitSphere();
}
Vec3 Random::onUnitSphere() {
    return shared().onUnitSphere();
}
Vec2 Random::insideUnitCircle() {
    return shared().insideUnitCircle();
}

}  // namespace bm
