/*
 * Builds seven-segment numbers and straight strokes from shapes added to the caller's draw list. A
 * number is split into decimal digits, and each digit's bit mask picks which of seven bars are
 * drawn.
 */
#include "kits/ads/SegmentDigits.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace bm::ads {
namespace {

// Bits a..g (top, top right, bottom right, bottom, bottom left, top left, middle) per digit.
constexpr unsigned char kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

// `digit` must be 0 to 9, since it indexes kSegments. Digit 1 has mask 0x06, bits 1 and 2, so it
// gets just the right-hand bars b and c.
void addDigit(UiDrawList& list, int digit, Vec2 o, float h, Vec4 color) {
    const float w = h / 2, t = std::max(1.f, h / 9), half = h / 2;
    const Vec4 rects[7] = {
        {o.x, o.y, w, t},                         // a
        {o.x + w - t, o.y, t, half},              // b
        {o.x + w - t, o.y + half, t, half},       // c
        {o.x, o.y + h - t, w, t},                 // d
        {o.x, o.y + half, t, half},               // e
        {o.x, o.y, t, half},                      // f
        {o.x, o.y + half - t / 2, w, t},          // g
    };
    for (int s = 0; s < 7; ++s)
        if (kSegments[digit] & (1 << s)) list.addRect(rects[s], color);
}

}  // namespace

float addSegmentNumber(UiDrawList& list, int value, Vec2 origin, float height, Vec4 color) {
    const std::string digits = std::to_string(std::max(value, 0));
    const float advance = height * 0.7f;
    for (size_t i = 0; i < digits.size(); ++i)
        addDigit(list, digits[i] - '0', {origin.x + advance * static_cast<float>(i), origin.y}, height, color);
    // The last digit has no gap after it: at height 100, two digits give 2 * 70 - 20 = 120.
    return advance * static_cast<float>(digits.size()) - height * 0.2f;
}

void addStroke(UiDrawList& list, Vec2 a, Vec2 b, float thickness, Vec4 color) {
    const Vec2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Coincident ends have no direction, and the next step divides by the length.
    if (length <= 0) return;
    // The normal, scaled to half the thickness: from (0, 0) to (10, 0) at thickness 4 it is (0,
    // 2).
    const Vec2 n = Vec2(-d.y, d.x) * (thickness / 2 / length);
    const Vec2 corners[4] = {a + n, b + n, b - n, a - n};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.addQuad(corners, uvs, color);
}

}  // namespace bm::ads
