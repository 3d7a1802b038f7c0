#pragma once
// The UI as the player sees it at one moment: every object under an enabled canvas that is
// active, with its placement, in draw order (canvases by sort order, then each tree depth
// first, later siblings on top). Drawing, pointer routing, focus and taps by name all read the
// same list, so what is hit is exactly what is drawn.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace bm {

class Canvas;
class Selectable;
class GameObject;

struct UiNode {
    GameObject* object = nullptr;
    UiPlacement placement;
    // The object's enabled graphics, in component order: graphics()[first, first + count).
    uint32_t firstGraphic = 0;
    uint32_t graphicCount = 0;
};

class UiTree {
public:
    // Lays out the visible trees of the given canvases (any order; only enabled root canvases
    // count) on a screen of the given size.
    void build(const std::vector<Canvas*>& canvases, Vec2 screenPixels);
    const std::vector<UiNode>& nodes() const { return nodes_; }
    const UiNode* nodeOf(const GameObject& object) const;
    Graphic* const* graphicsOf(const UiNode& n) const { return graphics_.data() + n.firstGraphic; }

    // The control a pointer at `p` reaches: the top-most graphic under it that catches the
    // pointer decides. Its nearest control (itself or an ancestor) gets the pointer when
    // interactable; a non-interactable control lets it through to what lies below; a graphic
    // that belongs to no control (a panel's background) stops it.
    Selectable* controlAt(Vec2 p) const { return hitAt(p).control; }
    // The same walk, also naming where it ended: the node whose graphic decided (null: nothing
    // under `p` catches the pointer) and the control that gets the pointer (null: none).
    struct Hit {
        const UiNode* node = nullptr;
        Selectable* control = nullptr;
    };
    Hit hitAt(Vec2 p) const;
    // Some graphic catches the pointer at `p` (the pointer is over the UI).
    bool catchesPointer(Vec2 p) const;

    // A tap on a control by its object's name goes where a finger at the control's centre
    // would: to the top-most interactable button or toggle of that name that the hit test
    // reaches there. Otherwise `control` is null and `refusal` says why ("Resume is covered by
    // AdBackdrop", "Resume is not interactable", ...). A name with no visible object is not
    // decided here (UiSystem::tapTarget looks at the hidden objects too).
    struct Tap {
        Selectable* control = nullptr;
        std::string refusal;
    };
    Tap tapNamed(const std::string& name) const;

    // The placement of one object, worked out on its own (for RectTransform::screenRect()).
    static UiPlacement placementOf(const GameObject& object);
    static UiPlacement canvasPlacement(const Canvas& canvas, Vec2 screenPixels);
    static UiPlacement childPlacement(const UiPlacement& parent, const GameObject& child);
    static UiPlacement childPlacement(const UiPlacement& parent, const GameObject& child,
                                      const RectTransform* rect);
    // The screen size of the running engine (1280 x 720 without one).
    static Vec2 screenSize();

private:
    void visit(GameObject& object, const UiPlacement& placement);
    bool catchesPointer(const UiNode& n) const;
    std::vector<UiNode> nodes_;
    std::vector<Graphic*> graphics_;
};

}  // namespace bm
