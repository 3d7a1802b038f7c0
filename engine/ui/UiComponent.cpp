/*
 * Finds an object's rect transform, graphic or canvas by asking its UI components in order and
 * keeping the first answer that is not null.
 */
#include "engine/ui/UiComponent.h"

namespace bm {
namespace {

template <class T>
T* first(const GameObject& object, T* (UiComponent::*as)()) {
    T* found = nullptr;
    UiComponent::forEach(object, [&](UiComponent& u) {
        // forEach() cannot stop early, so the later components are visited but no longer asked.
        if (!found) found = (u.*as)();
    });
    return found;
}

}  // namespace

RectTransform* UiComponent::rectOf(const GameObject& o) {
    return first(o, &UiComponent::asRectTransform);
}
Graphic* UiComponent::graphicOf(const GameObject& o) {
    return first(o, &UiComponent::asGraphic);
}
Canvas* UiComponent::canvasOf(const GameObject& o) {
    return first(o, &UiComponent::asCanvas);
}

}  // namespace bm
