/*
 * Turns a screen size into a canvas scale, finds the canvas nearest to an object by walking up its
 * parents, and registers with the UI system while enabled.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace bm {

float Canvas::scaleFor(Vec2 screen) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.f ? scaleFactor : 1.f;
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f || screen.x <= 0.f || screen.y <= 0.f)
        return 1.f;
    const float match = Mathf::clamp01(matchWidthOrHeight);
    const float logW = std::log2(screen.x / referenceResolution.x);
    const float logH = std::log2(screen.y / referenceResolution.y);
    // Blending logarithms lets opposite ratios cancel: twice the reference width at half its
    // height gives logs 1 and -1, so a match of 0.5 yields scale 1.
    return std::exp2(logW + (logH - logW) * match);
}

Canvas* Canvas::of(const GameObject& object) {
    for (Transform* t = &object.transform(); t; t = t->parent())
        if (Canvas* c = UiComponent::canvasOf(t->gameObject())) return c;
    return nullptr;
}

bool Canvas::isRoot() const {
    // The search starts at the parent because of() would otherwise find this canvas itself.
    Transform* p = transform().parent();
    return !p || !of(p->gameObject());
}

void Canvas::onEnable() {
    if (auto* ui = UiSystem::find()) ui->addCanvas(*this);
}

void Canvas::onDisable() {
    if (auto* ui = UiSystem::find()) ui->removeCanvas(*this);
}

}  // namespace bm
