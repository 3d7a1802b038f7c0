#pragma once
// The rectangle of a UI object, beside its Transform, relative to its parent rectangle (the
// nearest ancestor with a RectTransform, or the canvas).
//
// Canvas space is y-up like a layout editor's: anchor (0, 0) is the parent's bottom-left
// corner, (1, 1) its top-right, and a positive anchoredPosition.y moves up. The computed
// screenRect() is in pixels, origin top-left, y down, like the pointer.
//
//   size        = (anchorMax - anchorMin) * parent size + sizeDelta
//   pivot point = lerp(anchorMin, anchorMax, pivot) in the parent + anchoredPosition
// The Transform's local scale (x, y) scales the rectangle and its subtree about the pivot
// (what a pulsing button uses); rotation is not applied to UI.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiRect.h"

namespace bm {

// Canvas units (y-up) to screen pixels: screen = offset + scale * p. Axis-aligned only.
struct UiSpace {
    Vec2 offset{0.f};
    Vec2 scale{1.f};
    Vec2 apply(Vec2 p) const { return offset + scale * p; }
    // The same mapping after scaling by `k` about `pivot` (canvas units).
    UiSpace scaledAbout(Vec2 pivot, Vec2 k) const {
        return {offset + scale * pivot * (Vec2(1.f) - k), scale * k};
    }
};

// A rectangle in canvas units (y-up): bottom-left corner and size.
struct CanvasRect {
    Vec2 min{0.f};
    Vec2 size{0.f};
};

class RectTransform final : public Component, public UiComponent {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.f};
    Vec2 sizeDelta{100.f, 100.f};

    // Fills the parent: anchors at the corners, no size difference, centred.
    RectTransform& stretch();
    // Fixed size at an anchor point (both anchors and the pivot there).
    RectTransform& place(Vec2 anchor, Vec2 position, Vec2 size);

    // This rectangle inside a parent rectangle, in canvas units.
    CanvasRect layout(const CanvasRect& parent) const;
    // Where the pivot lies inside the computed rectangle, in canvas units.
    Vec2 pivotPoint(const CanvasRect& rect) const { return rect.min + pivot * rect.size; }

    // The rectangle on the screen now, in pixels, worked out from the canvas down (the size of
    // the screen comes from the running engine's input; 1280 x 720 without one).
    UiRect screenRect() const;
    // The size in canvas units (what sizeDelta would be with equal anchors).
    Vec2 size() const;

    UiComponent* asUiComponent() override { return this; }
    RectTransform* asRectTransform() override { return this; }
};

}  // namespace bm
