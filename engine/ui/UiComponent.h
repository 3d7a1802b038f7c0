#pragma once
// What the UI needs to know of a component, answered by virtual calls: the UI walks every
// object of every canvas each frame, and a dynamic_cast per component per frame costs more
// than the drawing itself.
#include "engine/core/GameObject.h"

namespace bm {

class RectTransform;
class Graphic;
class Selectable;
class Canvas;

class UiComponent {
public:
    virtual RectTransform* asRectTransform() { return nullptr; }
    virtual Graphic* asGraphic() { return nullptr; }
    virtual Selectable* asSelectable() { return nullptr; }
    virtual Canvas* asCanvas() { return nullptr; }

    // Calls fn(UiComponent&) for the UI parts of the object, in component order.
    template <class Fn>
    static void forEach(const GameObject& object, Fn&& fn) {
        const auto& list = object.components();
        // The first component is always the Transform.
        for (size_t i = 1; i < list.size(); ++i)
            if (UiComponent* u = list[i]->asUiComponent()) fn(*u);
    }
    static RectTransform* rectOf(const GameObject& object);
    static Graphic* graphicOf(const GameObject& object);
    static Canvas* canvasOf(const GameObject& object);

protected:
    ~UiComponent() = default;
};

}  // namespace bm
