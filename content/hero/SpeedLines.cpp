#include "content/hero/SpeedLines.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/player/ThirdPersonCharacter.h"

namespace content {

using namespace bm;

namespace {

constexpr int kWidth = 640, kHeight = 360;
constexpr float kCrop = 0.9f;  // of the picture shown at once; the rest is room to move

}  // namespace

std::shared_ptr<Texture> speedLinesTexture() {
    // Painted once and shared while anything shows it.
    static std::weak_ptr<Texture> cached;
    if (auto t = cached.lock()) return t;
    auto t = std::make_shared<Texture>(kWidth, kHeight);
    t->name = "SpeedLines";
    t->wrap = Texture::Wrap::Clamp;
    Rng rng(0x11e5);
    std::vector<float> alpha(static_cast<size_t>(kWidth * kHeight), 0.f);
    const Vec2 middle(kWidth * 0.5f, kHeight * 0.5f);
    for (int s = 0; s < 120; ++s) {
        const float angle = rng.range(0.f, 2.f * kPi);
        const Vec2 dir(std::cos(angle), std::sin(angle));
        const Vec2 across(-dir.y, dir.x);
        // Where the streak starts, as a fraction of the way from the middle to the edge.
        const float start = rng.range(0.5f, 0.82f);
        const float edge = 1.f / std::max(std::fabs(dir.x) / middle.x, std::fabs(dir.y) / middle.y);
        const float strength = rng.range(0.4f, 0.9f);
        const float width = rng.range(1.2f, 3.2f);  // half-width at the screen's edge, pixels
        // Every pixel near the streak takes its coverage: a wedge from a point at its tip to
        // its full width at the edge, with a pixel of soft rim, so it is smooth when stretched.
        const Vec2 tip = middle + dir * (start * edge), end = middle + dir * (edge * 1.05f);
        const int x0 = static_cast<int>(std::max(0.f, std::min(tip.x, end.x) - width - 2.f));
        const int x1 = static_cast<int>(std::min(kWidth - 1.f, std::max(tip.x, end.x) + width + 2.f));
        const int y0 = static_cast<int>(std::max(0.f, std::min(tip.y, end.y) - width - 2.f));
        const int y1 = static_cast<int>(std::min(kHeight - 1.f, std::max(tip.y, end.y) + width + 2.f));
        const float length = glm::length(end - tip);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Vec2 p(x + 0.5f, y + 0.5f);
                const float along = glm::dot(p - tip, dir) / length;  // 0 at the tip, 1 at the edge
                if (along < 0.f || along > 1.f) continue;
                const float half = width * along;
                const float off = std::fabs(glm::dot(p - tip, across));
                const float cover = std::clamp(half + 0.5f - off, 0.f, 1.f);
                if (cover <= 0.f) continue;
                float& a = alpha[static_cast<size_t>(y * kWidth + x)];
                a = std::max(a, cover * strength * std::min(1.f, along * 2.5f));
            }
    }
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            t->setPixel(x, y, {1.f, 1.f, 1.f, alpha[static_cast<size_t>(y * kWidth + x)]});
    t->touch();
    cached = t;
    return t;
}

void paintSpeedLines(Image& image, float alpha) {
    image.sprite.texture = speedLinesTexture();
    image.sprite.rect = {kWidth * (1.f - kCrop) * 0.5f, kHeight * (1.f - kCrop) * 0.5f, kWidth * kCrop,
                         kHeight * kCrop};
    image.color = {1.f, 1.f, 1.f, alpha};
    image.raycastTarget = false;
}

bool SpeedLines::zipping() const {
    const ThirdPersonCharacter* c = character_.get();
    return c && c->jumping;
}

void SpeedLines::awake() {
    character_ = getComponent<ThirdPersonCharacter>();
}

void SpeedLines::flicker(Image& image) {
    image.sprite.rect.x = rng_.range(0.f, kWidth * (1.f - kCrop));
    image.sprite.rect.y = rng_.range(0.f, kHeight * (1.f - kCrop));
}

void SpeedLines::lateUpdate() {
    if (Image* zip = zipLines.get()) {
        const bool show = zipping();
        if (zip->gameObject().activeSelf() != show) zip->gameObject().setActive(show);
    }
    untilFlicker_ -= static_cast<float>(Time::unscaledDeltaTime());
    if (untilFlicker_ > 0.f) return;
    untilFlicker_ = flickerSeconds;
    for (Image* image : {sprintLines.get(), zipLines.get()})
        if (image && image->gameObject().activeInHierarchy()) flicker(*image);
}

}  // namespace content
