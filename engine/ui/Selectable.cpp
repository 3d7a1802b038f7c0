/*
 * Chooses the colour for a control's state, finds the live control that owns a drawn object, and
 * keeps the control registered with the UI system while it is enabled.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace bm {

// Hover, press, focus and the cached graphic are not copied; a copy starts without them.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      interactable(other.interactable),
      navigable(other.navigable),
      targetGraphic(other.targetGraphic),
      colors(other.colors) {}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    // The cached graphic counts only while it sits on this same object.
    if (Graphic* g = ownGraphic_.get(); g && &g->gameObject() == &gameObject()) return g;
    Graphic* g = UiComponent::graphicOf(gameObject());
    ownGraphic_ = g;
    return g;
}

Vec4 Selectable::stateColor() const {
    // The first match wins: pressed and focused together show the pressed colour.
    if (!interactable) return colors.disabled;
    if (pressed_) return colors.pressed;
    if (hovered_) return colors.highlighted;
    if (focused_) return colors.selected;
    return colors.normal;
}

Selectable* Selectable::owning(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        Selectable* found = nullptr;
        UiComponent::forEach(t->gameObject(), [&](UiComponent& u) {
            // Disabled controls are passed over, so an enabled ancestor can own the object.
            if (Selectable* s = u.asSelectable(); s && !found && s->isActiveAndEnabled()) found = s;
        });
        if (found) return found;
    }
    return nullptr;
}

void Selectable::onEnable() {
    if (auto* ui = UiSystem::find()) ui->addSelectable(*this);
}

void Selectable::onDisable() {
    hovered_ = pressed_ = false;
    if (auto* ui = UiSystem::find()) ui->removeSelectable(*this);
    if (Graphic* g = graphic()) g->setStateTint(Vec4(1.f));
}

}  // namespace bm
