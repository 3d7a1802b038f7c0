#pragma once
// A coloured or textured rectangle; with a fill method it shows only part of itself, which is
// how progress bars and gauges are made (fill amount 0 to 1).
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace bm {

class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };

    Sprite sprite;
    FillMethod fillMethod = FillMethod::None;
    // Horizontal fills from the left, vertical from the bottom, radial from the top; this
    // flag starts from the opposite side (for radial: from the bottom).
    bool fillFromEnd = false;
    bool fillClockwise = true;
    // Fits the sprite's proportions inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    // Turns an unfilled image about its rectangle's centre by its Transform's local z angle
    // (a dial's needle); other UI is never rotated.
    bool rotateWithTransform = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; a value that is not a number counts as 0.
    void setFillAmount(float amount);

    // The rectangle the picture occupies inside `rect` (smaller than it with preserveAspect).
    UiRect drawRect(const UiRect& rect) const;
    void populate(UiDrawList& list, const UiPlacement& where) override;

private:
    void populateRadial(UiDrawList& list, const UiRect& r, Vec4 uv, Vec4 colour) const;
    void populateTurned(UiDrawList& list, const UiRect& r, Vec4 uv, Vec4 colour) const;
    float fillAmount_ = 1.f;
};

}  // namespace bm
