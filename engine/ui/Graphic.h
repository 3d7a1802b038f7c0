#pragma once
// Something a canvas draws on the object's rectangle: an image or a text. A graphic with
// raycastTarget set catches the pointer (and blocks what lies below); clear it on decorative
// overlays so taps pass through them.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiDrawList.h"

namespace bm {

// Where an object of the UI tree lies: its rectangle in canvas units, the mapping of those
// units to pixels, and the resulting screen rectangle.
struct UiPlacement {
    CanvasRect local;
    UiSpace space;
    UiRect screen;
    // Pixels per canvas unit for this object (vertical; includes the scale of its ancestors).
    float pixelsPerUnit() const { return space.scale.y < 0.f ? -space.scale.y : space.scale.y; }
};

class Graphic : public Behaviour, public UiComponent {
public:
    Vec4 color{1.f};
    bool raycastTarget = true;

    // The colour multiplier a control puts on its target graphic for its state (hovered,
    // pressed, disabled); white when no control uses it.
    void setStateTint(Vec4 tint) { stateTint_ = tint; }
    Vec4 stateTint() const { return stateTint_; }
    // An extra alpha factor (a toggle fades its checkmark with it).
    void setAlphaFactor(float a) { alphaFactor_ = a; }
    float alphaFactor() const { return alphaFactor_; }
    Vec4 drawColor() const { return color * stateTint_ * Vec4(1.f, 1.f, 1.f, alphaFactor_); }

    // Appends this graphic's triangles for the given placement.
    virtual void populate(UiDrawList& list, const UiPlacement& where) = 0;

    UiComponent* asUiComponent() override { return this; }
    Graphic* asGraphic() override { return this; }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Vec4 stateTint_{1.f};
    float alphaFactor_ = 1.f;
};

}  // namespace bm
