/*
 * Manages a renderer's material slots and lists it with the render system while it is enabled.
 * Slots may share materials with other renderers until instanceMaterial swaps in a private copy.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"

namespace bm {

void Renderer::setMaterial(std::shared_ptr<Material> m) {
    if (materials.empty())
        materials.push_back(std::move(m));
    else
        materials.front() = std::move(m);
}

const Material* Renderer::materialFor(size_t i) const {
    if (materials.empty()) return nullptr;
    // With 2 materials, sub-mesh 5 gets index 1.
    return materials[i < materials.size() ? i : materials.size() - 1].get();
}

std::shared_ptr<Material> Renderer::instanceMaterial(size_t slot) {
    if (slot >= materials.size() || !materials[slot]) return nullptr;
    std::shared_ptr<Material>& m = materials[slot];
    // A copied renderer starts with instances_ empty, so a material it shares with its original is
    // not its own and gets copied here.
    const bool own = std::any_of(instances_.begin(), instances_.end(),
                                 [&](const std::weak_ptr<Material>& w) { return w.lock() == m; });
    if (!own) {
        m = m->copy();
        std::erase_if(instances_, [](const std::weak_ptr<Material>& w) { return w.expired(); });
        instances_.push_back(m);
    }
    return m;
}

void Renderer::onEnable() {
    if (RenderSystem* r = RenderSystem::find()) r->addRenderer(*this);
}

void Renderer::onDisable() {
    if (RenderSystem* r = RenderSystem::find()) r->removeRenderer(*this);
}

}  // namespace bm
