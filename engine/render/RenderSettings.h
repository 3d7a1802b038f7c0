#pragma once
// The look of the whole scene: sky, distance fog and ambient light. Scenes set what they need
// while they are built; the settings carry over to the next scene unless it sets its own.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace bm {

struct RenderSettings {
    // The gradient behind everything, drawn by cameras that clear to the sky. Its colours are
    // "_TopColor", "_HorizonColor" and "_BottomColor"; "_Exposure" scales all three (a
    // day-night cycle drives it); "_HorizonSharpness" narrows the horizon band.
    std::shared_ptr<Material> skybox = defaultSky();

    bool fog = false;
    Vec4 fogColor{0.62f, 0.70f, 0.78f, 1.f};
    float fogStartDistance = 50.f;  // metres from the camera
    float fogEndDistance = 400.f;

    Vec4 ambientLight{0.45f, 0.47f, 0.52f, 1.f};

    // The running renderer's settings (a harmless spare when there is none).
    static RenderSettings& current();
    static std::shared_ptr<Material> defaultSky();
};

}  // namespace bm
