/*
 * Computes pixel rectangles for ads and the close button. The constructor fixes the screen size
 * and density once, and the rectangle methods work from those two values alone.
 */
#include "kits/ads/HouseAdsLayout.h"

#include <algorithm>

namespace bm::ads {

HouseAdsLayout::HouseAdsLayout(Vec2 screenPixels)
    : screen_(screenPixels.x > 0 && screenPixels.y > 0 ? screenPixels : Vec2(1280.f, 720.f)),
      density_(std::max(1.f, std::min(screen_.x, screen_.y) / 360.f)) {}

Vec4 HouseAdsLayout::viewRect(AdViewPosition position, Vec2 sizeDp) const {
    const float w = std::min(sizeDp.x * density_, screen_.x);
    const float h = std::min(sizeDp.y * density_, screen_.y);
    const int p = static_cast<int>(position);
    // On 1280 x 720 the density is 2, so a 320 x 50 view is 640 x 100 pixels; position 7 gives
    // column 1, row 2, hence x 320 and y 620.
    const int column = p % 3, row = p / 3;  // the enum runs row by row, left to right
    const float x = column == 0 ? 0.f : column == 1 ? (screen_.x - w) / 2 : screen_.x - w;
    const float y = row == 0 ? 0.f : row == 1 ? (screen_.y - h) / 2 : screen_.y - h;
    return {x, y, w, h};
}

Vec4 HouseAdsLayout::closeButton() const {
    const float side = 40.f * density_, margin = 12.f * density_;
    return {screen_.x - side - margin, margin, side, side};
}

bool HouseAdsLayout::contains(Vec4 rect, Vec2 point) {
    // Right and bottom edges are outside, so rectangles that touch never both claim a point.
    return point.x >= rect.x && point.x < rect.x + rect.z && point.y >= rect.y && point.y < rect.y + rect.w;
}

}  // namespace bm::ads
