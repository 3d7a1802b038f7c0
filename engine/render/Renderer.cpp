#include "engine/render/Renderer.h"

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
    return materials[i < materials.size() ? i : materials.size() - 1].get();
}

void Renderer::onEnable() {
    if (RenderSystem* r = RenderSystem::find()) r->addRenderer(*this);
}

void Renderer::onDisable() {
    if (RenderSystem* r = RenderSystem::find()) r->removeRenderer(*this);
}

}  // namespace bm
