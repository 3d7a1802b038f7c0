/*
 * Finds the settings in force and builds the gradient sky that new settings start with.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/RenderSystem.h"

namespace bm {

RenderSettings& RenderSettings::current() {
    if (RenderSystem* r = RenderSystem::find()) return r->settings();
    // Shared by every call made without a render system, so values written here can be read back
    // later.
    static RenderSettings spare;
    return spare;
}

std::shared_ptr<Material> RenderSettings::defaultSky() {
    auto sky = Material::make(ShaderKind::Unlit);
    sky->name = "Sky";
    sky->setColor("_TopColor", {0.25f, 0.45f, 0.80f, 1.f});
    sky->setColor("_HorizonColor", {0.75f, 0.84f, 0.92f, 1.f});
    sky->setColor("_BottomColor", {0.36f, 0.38f, 0.40f, 1.f});
    sky->setFloat("_Exposure", 1.f);
    sky->setFloat("_HorizonSharpness", 3.f);
    return sky;
}

}  // namespace bm
