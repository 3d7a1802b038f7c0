#include "kits/touch/OnScreenControl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"
#include "kits/touch/TouchInputSystem.h"

namespace bm::touch {

OnScreenControl::OnScreenControl() {
    navigable = false;
}

OnScreenControl::OnScreenControl(const OnScreenControl& other) : Selectable(other), VirtualSource(other) {}

void OnScreenControl::onEnable() {
    Selectable::onEnable();
    attach();
}

void OnScreenControl::onDisable() {
    Selectable::onDisable();
    detach();
    release();
}

void OnScreenControl::feed(const RawInput&, ControlTable& controls) {
    // The UI stops sending a pointer's moves and release to a control that stopped taking
    // input: let go now, or a finger on it when it was switched off would hold it for good.
    if (!interactable) release();
    feedControls(controls);
    if (const TouchInputSystem* system = TouchInputSystem::current()) applyFade(system->fade().opacity());
}

void OnScreenControl::applyFade(float opacity) {
    if (opacity == appliedOpacity_) return;
    appliedOpacity_ = opacity;
    for (Graphic* g : gameObject().getComponentsInChildren<Graphic>(true)) g->setAlphaFactor(opacity);
}

UiRect OnScreenControl::screenRect() const {
    const RectTransform* rect = getComponent<RectTransform>();
    return rect ? rect->screenRect() : UiRect{};
}

float OnScreenControl::pixelsPerUnit() const {
    return UiTree::placementOf(gameObject()).pixelsPerUnit();
}

}  // namespace bm::touch
