#pragma once
// The root of a screen-space UI tree. Everything below the canvas object is laid out in canvas
// units: a reference resolution (1280 x 720) scaled to the screen, so a layout made for the
// reference screen keeps its proportions on any phone.
//
// Disabling the component hides its whole tree (no drawing, no hit-testing, no taps) without
// deactivating the objects, so their behaviours keep running. Canvases draw in ascending sort
// order; ties go by creation order. A canvas below another canvas is part of the outer one's
// tree, and disabling it hides just its own subtree.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/UiComponent.h"

namespace bm {

class Canvas : public Behaviour, public UiComponent {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    int sortOrder = 0;
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1280.f, 720.f};
    // 0: scale by the width ratio, 1: by the height ratio, between: a logarithmic blend.
    float matchWidthOrHeight = 0.5f;
    // Used by ConstantPixelSize.
    float scaleFactor = 1.f;

    // Canvas units to pixels on a screen of this size.
    float scaleFor(Vec2 screenPixels) const;
    // The nearest canvas at or above the object, enabled or not.
    static Canvas* of(const GameObject& object);
    // This canvas is the outermost one of its tree.
    bool isRoot() const;

    void onEnable() override;
    void onDisable() override;
    UiComponent* asUiComponent() override { return this; }
    Canvas* asCanvas() override { return this; }
};

}  // namespace bm
