#pragma once
// Numbers drawn as seven-segment digits from plain rectangles, so the house ads can show a
// countdown without a font.
#include "engine/core/Math.h"
#include "engine/ui/UiDrawList.h"

namespace bm::ads {

// Draws `value` (negative counts as 0) with its top-left corner at `origin`; digits are
// `height` pixels tall and half as wide. Returns the width drawn.
float addSegmentNumber(UiDrawList& list, int value, Vec2 origin, float height, Vec4 color);

// A straight stroke from a to b, `thickness` pixels wide.
void addStroke(UiDrawList& list, Vec2 a, Vec2 b, float thickness, Vec4 color);

}  // namespace bm::ads
