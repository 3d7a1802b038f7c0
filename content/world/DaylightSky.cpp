/*
 * Writes the sky, fog and ambient light into the current render settings, then adds the sun as an
 * object of the scene and hands its light back for further tuning.
 */
#include "content/world/DaylightSky.h"

#include "content/world/SceneParts.h"
#include "engine/render/RenderSettings.h"

namespace content {

using namespace bm;

Light& addDaylightSky(Scene& scene, float fogEnd) {
    RenderSettings& look = RenderSettings::current();
    look.skybox = RenderSettings::defaultSky();
    look.skybox->setColor("_TopColor", {0.25f, 0.47f, 0.82f, 1.f});
    look.skybox->setColor("_HorizonColor", {0.72f, 0.80f, 0.88f, 1.f});
    look.skybox->setColor("_BottomColor", {0.55f, 0.58f, 0.56f, 1.f});
    look.fog = true;
    // Must stay equal to the horizon colour above, or distant buildings would stand out against
    // the sky instead of melting into it.
    look.fogColor = {0.72f, 0.80f, 0.88f, 1.f};
    look.fogStartDistance = 120.f;
    look.fogEndDistance = fogEnd;
    look.ambientLight = {0.48f, 0.50f, 0.56f, 1.f};
    auto& sun = parts::object(scene, "Sun", {Vec3(0.f, 100.f, 0.f), Vec3(50.f, -30.f, 0.f)});
    Light& light = sun.addComponent<Light>();
    light.intensity = 1.05f;
    return light;
}

}  // namespace content
