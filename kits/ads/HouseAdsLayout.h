#pragma once
// Where the house ads sit on the screen, in pixels (origin top-left, y down). Sizes are given
// in density-independent pixels, as ad SDKs do; a phone is about 360 of them on its short side.
#include "engine/core/Math.h"
#include "kits/ads/AdMediation.h"

namespace bm::ads {

struct HouseAdsLayout {
    // A zero screen size (headless before a window reported one) lays out for 1280 x 720.
    explicit HouseAdsLayout(Vec2 screenPixels);

    Vec2 screen() const { return screen_; }
    float density() const { return density_; }
    // (x, y, width, height) of a view of `sizeDp` at a position, kept inside the screen.
    Vec4 viewRect(AdViewPosition position, Vec2 sizeDp) const;
    // The full-screen ad's close button, top right.
    Vec4 closeButton() const;
    static bool contains(Vec4 rect, Vec2 point);

private:
    Vec2 screen_;
    float density_;
};

}  // namespace bm::ads
