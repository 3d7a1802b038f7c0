#pragma once
// A colour field the player paints with: hue from left to right, full colour at the top fading
// to dark at the bottom. A finger or the mouse pressed or dragged on it picks the colour under
// it; the arrow keys or the d-pad move the pick while it has the focus. `onColorChanged` fires
// on every change, `onColorCommitted` when the finger or button lets go (or after a key
// step): the moment a choice is worth keeping.
//
// The field's picture is made by the picker itself (fieldSprite()); put it on the Image the
// picker sits on. `marker`, when set, is moved over the point picked.
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace bm::uiextras {

class ColorPicker : public Selectable {
public:
    Ref<RectTransform> marker;
    UiEvent<Vec4> onColorChanged;
    UiEvent<Vec4> onColorCommitted;

    ColorPicker() = default;
    ColorPicker(const ColorPicker& other) : Selectable(other), marker(other.marker), pick_(other.pick_) {}

    // The colour at a point of the field: x the hue, y from dark (0) to full colour (1).
    static Vec4 colorAt(Vec2 point);
    // The point of the field nearest to a colour's hue and brightness.
    static Vec2 pointOf(Vec4 color);
    // The field's picture (shared by every picker).
    static Sprite fieldSprite();

    Vec4 color() const { return colorAt(pick_); }
    Vec2 pick() const { return pick_; }
    // Moves the pick (clamped to the field); notifies when the colour changes.
    void setPick(Vec2 point, bool notify = true);
    void setColor(Vec4 color, bool notify = true) { setPick(pointOf(color), notify); }

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    bool onMove(Vec2 direction) override;
    // A tap by name (or Enter) lands where a finger at the field's middle would.
    void onSubmit() override;
    bool takesTaps() const override { return true; }
    void updateVisuals() override;

private:
    void pickAt(Vec2 pixels);
    Vec2 pick_{0.f, 1.f};
};

}  // namespace bm::uiextras
