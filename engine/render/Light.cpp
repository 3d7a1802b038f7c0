/*
 * Registers the light with the render system while it is enabled and removes it when disabled,
 * doing nothing if there is no render system.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"

namespace bm {

void Light::onEnable() {
    if (RenderSystem* r = RenderSystem::find()) r->addLight(*this);
}

void Light::onDisable() {
    if (RenderSystem* r = RenderSystem::find()) r->removeLight(*this);
}

}  // namespace bm
