/*
 * Switches the map camera on and off with this component and keeps its viewport matched to the
 * object's rectangle.
 */
#include "kits/uiextras/MapViewport.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace bm::uiextras {

void MapViewport::onEnable() {
    if (Camera* c = camera.get()) c->setEnabled(true);
    lateUpdate();
}

void MapViewport::onDisable() {
    if (Camera* c = camera.get()) c->setEnabled(false);
}

void MapViewport::lateUpdate() {
    Camera* c = camera.get();
    const auto* rect = getComponent<RectTransform>();
    if (!c || !rect) return;
    const Vec2 screen = c->screenSize();
    if (screen.x <= 0.f || screen.y <= 0.f) return;
    const UiRect r = rect->screenRect();
    // Fractions of the screen: a rectangle 480 pixels wide on a 1920 pixel screen gives 0.25.
    c->rect = Vec4(r.x / screen.x, r.y / screen.y, r.width / screen.x, r.height / screen.y);
}

}  // namespace bm::uiextras
