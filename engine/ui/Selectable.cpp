#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace bm {

Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      interactable(other.interactable),
      navigable(other.navigable),
      targetGraphic(other.targetGraphic),
      colors(other.colors) {}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return getComponent<Graphic>();
}

Vec4 Selectable::stateColor() const {
    if (!interactable) return colors.disabled;
    if (pressed_) return colors.pressed;
    if (hovered_) return colors.highlighted;
    if (focused_) return colors.selected;
    return colors.normal;
}

Selectable* Selectable::owning(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (Selectable* s : t->gameObject().getComponents<Selectable>())
            if (s->isActiveAndEnabled()) return s;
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
