#include "kits/ads/HouseAdsScreen.h"

#include <algorithm>
#include <cmath>

#include "kits/ads/SegmentDigits.h"

namespace bm::ads {
namespace {

const Vec4 kWhite{1.f, 1.f, 1.f, 1.f};
const Vec4 kInk{0.08f, 0.08f, 0.1f, 1.f};
const Vec4 kAccent{1.f, 0.78f, 0.1f, 1.f};

Vec4 backdrop(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return {0.28f, 0.1f, 0.42f, 1.f};
        case AdFormat::AppOpen: return {0.05f, 0.33f, 0.36f, 1.f};
        default: return {0.07f, 0.16f, 0.4f, 1.f};
    }
}

Vec4 inset(Vec4 r, float by) { return {r.x + by, r.y + by, std::max(0.f, r.z - 2 * by), std::max(0.f, r.w - 2 * by)}; }

// The house ad's picture: a poster with bands and the game's accent colour, scaled to `r`.
void addPoster(UiDrawList& list, Vec4 r, Vec4 base) {
    list.addRect(r, base);
    const float band = r.w / 7;
    for (int i = 1; i < 6; i += 2)
        list.addRect({r.x, r.y + band * static_cast<float>(i), r.z, band * 0.5f}, base * 0.7f + Vec4(0, 0, 0, 0.3f));
    list.addRect({r.x + r.z * 0.1f, r.y + r.w * 0.62f, r.z * 0.8f, r.w * 0.16f}, kAccent);
}

}  // namespace

HouseAdsScreen::HouseAdsScreen(Engine& engine, std::shared_ptr<HouseAdsSdk> sdk)
    : engine_(engine), sdk_(std::move(sdk)) {}

const UiDrawList* HouseAdsScreen::uiDrawList() const { return list_.batches.empty() ? nullptr : &list_; }

bool HouseAdsScreen::closePressed(const HouseAdsLayout& layout) {
    RawInput& input = engine_.input();
    bool pressed = false;
    for (const std::string& tap : input.taps())
        if (tap == kCloseButtonName) pressed = true;
    if (pressed) input.consumeTap(kCloseButtonName);
    const Vec4 button = layout.closeButton();
    if (input.mouseButton(MouseButton::Left).pressed && HouseAdsLayout::contains(button, input.mousePosition()))
        pressed = true;
    for (const Touch& t : input.touches())
        if (t.phase == Touch::Phase::Began && HouseAdsLayout::contains(button, t.position)) pressed = true;
    return pressed;
}

void HouseAdsScreen::beginFrame() {
    const HouseAdsLayout layout(engine_.input().screenSize());
    auto ad = sdk_->fullscreen();
    if (ad && closePressed(layout) && sdk_->closeFullscreen()) ad.reset();

    list_.clear();
    for (const auto& view : sdk_->visibleViews()) drawView(layout, view);
    if (ad) drawFullscreen(layout, *ad);
}

void HouseAdsScreen::drawView(const HouseAdsLayout& layout, const HouseAdsSdk::ViewOnScreen& view) {
    const Vec4 r = layout.viewRect(view.position, view.size);
    const float edge = 2.f * layout.density();
    list_.addRect(r, kInk);
    addPoster(list_, inset(r, edge), view.format == AdFormat::MRec ? backdrop(AdFormat::Rewarded) : backdrop(AdFormat::Interstitial));
}

void HouseAdsScreen::drawFullscreen(const HouseAdsLayout& layout, const HouseAdsSdk::FullscreenOnScreen& ad) {
    const Vec2 s = layout.screen();
    const float d = layout.density();
    list_.addRect({0, 0, s.x, s.y}, backdrop(ad.format));
    addPoster(list_, {s.x * 0.2f, s.y * 0.18f, s.x * 0.6f, s.y * 0.56f}, backdrop(ad.format) * 1.6f + Vec4(0, 0, 0, -0.6f));

    if (ad.format == AdFormat::Rewarded) {
        // Progress along the bottom and the seconds left, top left; a tick once it has paid.
        const float done = ad.length > 0 ? static_cast<float>(std::clamp(ad.elapsed / ad.length, 0.0, 1.0)) : 1.f;
        const Vec4 track{0, s.y - 10 * d, s.x, 10 * d};
        list_.addRect(track, kInk);
        list_.addRect({track.x, track.y, track.z * done, track.w}, kAccent);
        const Vec2 at{16 * d, 12 * d};
        if (ad.rewardEarned) {
            addStroke(list_, at + Vec2(0, 20 * d), at + Vec2(12 * d, 32 * d), 6 * d, kAccent);
            addStroke(list_, at + Vec2(12 * d, 32 * d), at + Vec2(36 * d, 4 * d), 6 * d, kAccent);
        } else {
            addSegmentNumber(list_, static_cast<int>(std::ceil(ad.length - ad.elapsed)), at, 36 * d, kWhite);
        }
    }
    drawCloseButton(layout, ad);
}

void HouseAdsScreen::drawCloseButton(const HouseAdsLayout& layout, const HouseAdsSdk::FullscreenOnScreen& ad) {
    const Vec4 b = layout.closeButton();
    const float d = layout.density();
    list_.addRect(b, kInk);
    const double wait = ad.closableAfter - ad.elapsed;
    if (wait > 0) {
        // Not yet: the seconds until the button appears, in its place.
        const float h = b.w * 0.6f;
        addSegmentNumber(list_, static_cast<int>(std::ceil(wait)), {b.x + b.z * 0.32f, b.y + b.w * 0.2f}, h, kWhite);
        return;
    }
    const Vec4 x = inset(b, b.z * 0.25f);
    addStroke(list_, {x.x, x.y}, {x.x + x.z, x.y + x.w}, 4 * d, kWhite);
    addStroke(list_, {x.x + x.z, x.y}, {x.x, x.y + x.w}, 4 * d, kWhite);
}

}  // namespace bm::ads
