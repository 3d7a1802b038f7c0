#include "kits/touch/OnScreenControl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"
#include "kits/touch/ControlLayout.h"
#include "kits/touch/TouchInputSystem.h"

namespace bm::touch {

OnScreenControl::OnScreenControl() {
    navigable = false;
}

// The copy's transform carries the scaled size: it keeps the original's rest size with it.
OnScreenControl::OnScreenControl(const OnScreenControl& other)
    : Selectable(other),
      VirtualSource(other),
      appliedScale_(other.appliedScale_),
      restScale_(other.restScale_) {}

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
    const float fade = TouchInputSystem::current() ? TouchInputSystem::current()->fade().opacity() : 1.f;
    applyFade(fade * ControlLayout::buttonOpacity());
    applyScale(ControlLayout::buttonScale());
}

void OnScreenControl::applyScale(float scale) {
    if (scale == appliedScale_) return;
    // The size the scene gave it is the one it had before the first layout reached it.
    if (appliedScale_ < 0.f) restScale_ = transform().localScale();
    appliedScale_ = scale;
    transform().setLocalScale(restScale_ * scale);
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
