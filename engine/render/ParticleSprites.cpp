#include "engine/render/ParticleSprites.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bm {
namespace {

constexpr int kCell = 64;
// SoftPuff, Smoke, Spark and FireBall side by side.
constexpr int kCells = 4;

float smooth(float a) {
    a = std::clamp(a, 0.f, 1.f);
    return a * a * (3.f - 2.f * a);
}

// A fixed lumpy pattern from a hash: the same atlas every run, and no shared random stream used.
float hashNoise(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.f;
}

// Value noise over a grid of `period` cells, smoothly interpolated and wrapping round.
float valueNoise(float u, float v, int period) {
    const float x = u * period, y = v * period;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = smooth(x - x0), fy = smooth(y - y0);
    auto at = [period](int i, int j) {
        return hashNoise((i % period + period) % period, (j % period + period) % period);
    };
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return top + (bottom - top) * fy;
}

// Each look as colour and alpha at a point of its cell (dx, dy from -1 to 1 across it).
Vec4 softPuff(float dx, float dy) {
    const float r = std::sqrt(dx * dx + dy * dy);
    return {1.f, 1.f, 1.f, smooth(1.f - r)};
}

Vec4 smoke(float dx, float dy) {
    const float r = std::sqrt(dx * dx + dy * dy);
    // Billows: the rim pushed in and out by noise round the cloud, lumps of density inside.
    const float angle = std::atan2(dy, dx) / (2.f * kPi) + 0.5f;
    const float rim = 0.78f + 0.2f * valueNoise(angle, 0.5f, 7);
    const float lumps = 0.55f + 0.45f * valueNoise(dx * 0.5f + 0.5f, dy * 0.5f + 0.5f, 5);
    const float a = smooth((rim - r) / rim * 1.6f) * lumps;
    // Lit from above: the lower side of the cloud darker.
    const float shade = 0.78f + 0.22f * std::clamp(0.5f - 0.5f * dy, 0.f, 1.f);
    return {shade, shade, shade, a};
}

Vec4 spark(float dx, float dy) {
    // Thin across (v), long along (u): bright head at the front, tapering tail.
    const float across = std::exp(-(dy * dy) / (2.f * 0.11f * 0.11f));
    const float along = smooth(1.f - std::abs(dx)) * (0.55f + 0.45f * smooth((dx + 1.f) * 0.5f));
    return {1.f, 1.f, 1.f, across * along};
}

Vec4 fireBall(float dx, float dy) {
    const float r = std::sqrt(dx * dx + dy * dy);
    // Tongues of flame at the rim; a dense, hot core.
    const float angle = std::atan2(dy, dx) / (2.f * kPi) + 0.5f;
    const float rim = 0.7f + 0.28f * valueNoise(angle, 0.25f, 9);
    const float body = smooth((rim - r) / rim * 1.3f);
    const float core = smooth(1.f - r / 0.45f);
    const float a = std::min(1.f, body * 0.8f + core * 0.4f);
    return {1.f, 1.f, 1.f, a};
}

using Painter = Vec4 (*)(float, float);
constexpr std::array<Painter, kCells> kPainters{softPuff, smoke, spark, fireBall};

}  // namespace

std::shared_ptr<Texture> particleAtlas() {
    static std::weak_ptr<Texture> cached;
    if (auto t = cached.lock()) return t;
    auto t = std::make_shared<Texture>(kCell * kCells, kCell);
    t->name = "ParticleAtlas";
    t->wrap = Texture::Wrap::Clamp;
    for (int cell = 0; cell < kCells; ++cell)
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                const float dx = (x + 0.5f) / kCell * 2.f - 1.f, dy = (y + 0.5f) / kCell * 2.f - 1.f;
                Vec4 c = kPainters[cell](dx, dy);
                // The outermost ring stays clear, so filtering never bleeds a neighbour in.
                if (x == 0 || y == 0 || x == kCell - 1 || y == kCell - 1) c.w = 0.f;
                t->setPixel(cell * kCell + x, y, c);
            }
    t->touch();
    cached = t;
    return t;
}

SpriteCell particleSpriteCell(ParticleSprite sprite) {
    if (sprite == ParticleSprite::Whole) return {};
    const int cell = static_cast<int>(sprite) - 1;
    const float w = 1.f / kCells;
    return {{cell * w, 0.f}, {(cell + 1) * w, 1.f}};
}

std::shared_ptr<Material> particleMaterial(BlendMode blend) {
    static std::array<std::weak_ptr<Material>, 3> cached;
    auto& slot = cached[static_cast<size_t>(blend)];
    if (auto m = slot.lock()) return m;
    auto m = Material::make(ShaderKind::Unlit, Vec4(1.f));
    m->name = blend == BlendMode::Additive ? "ParticleGlow" : "ParticleSmoke";
    m->blend = blend;
    m->setMainTexture(particleAtlas());
    slot = m;
    return m;
}

}  // namespace bm
