#pragma once
// Base of everything that draws in the 3D scene: its materials and how it hands geometry to
// the render system. Subclasses that override onEnable/onDisable call these versions first.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFrame.h"

namespace bm {

class FrameCollector;

class Renderer : public Behaviour {
public:
    std::vector<std::shared_ptr<Material>> materials;
    bool castShadows = true;  // into the sun's shadow map (solid meshes only)
    bool receiveShadows = true;

    // The first material; setting it replaces the first slot.
    std::shared_ptr<Material> material() const { return materials.empty() ? nullptr : materials.front(); }
    void setMaterial(std::shared_ptr<Material> m);
    // The material for sub-mesh i: the last one repeats when there are fewer materials.
    const Material* materialFor(size_t i) const;
    // This renderer's own copy of the material in `slot`, made on first use: changing it
    // changes this object alone. Null when the slot is empty.
    std::shared_ptr<Material> instanceMaterial(size_t slot = 0);

    // Adds this renderer's geometry for one camera.
    virtual void collect(FrameCollector& out, const CameraView& view) = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    Renderer() = default;
    // A copy shares the original's materials, its instances included, until it makes its own.
    Renderer(const Renderer& other)
        : Behaviour(other),
          materials(other.materials),
          castShadows(other.castShadows),
          receiveShadows(other.receiveShadows) {}

private:
    friend class RenderSystem;
    std::vector<std::weak_ptr<Material>> instances_;  // the materials this renderer made for itself
    // Where the render system keeps this renderer, so that switching it on and off (a pooled
    // effect does so for every use) costs the same however many renderers there are.
    int renderSlot_ = -1;  // index in the system's list of dynamic renderers; -1: not there
};

}  // namespace bm
