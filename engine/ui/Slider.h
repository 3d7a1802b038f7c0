#pragma once
// A value between minValue and maxValue, shown by a fill rectangle and a handle and set by
// dragging along the track (the fill's parent, else the handle's parent, else the slider's
// own rectangle) or by the arrow keys while focused.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace bm {

class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    // Children whose anchors the slider drives.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    // Always within the current limits (and whole when wholeNumbers is set).
    float value() const { return constrain(value_); }
    // Clamps, rounds for whole numbers and calls onValueChanged when the value changes. A
    // value that is not a number counts as minValue.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t);

    // Moves the fill and handle anchors to the value (also done every frame before drawing).
    void refreshVisuals() const;
    void updateVisuals() override { refreshVisuals(); }

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    bool onMove(Vec2 direction) override;
    void onEnable() override;

private:
    float constrain(float v) const;
    void set(float v, bool notify);
    UiRect trackRect() const;
    void setFromPointer(Vec2 position);
    bool horizontal() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    }
    bool reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }
    float value_ = 0.f;
};

}  // namespace bm
