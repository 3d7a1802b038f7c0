#pragma once
// The city's daylight: a blue sky fading to a pale horizon, distance fog of the same colour,
// a cool ambient light and the sun high in the south-west. Every outdoor scene with the hero
// is lit by it, so he looks the same in the training yard as in the streets.
#include "engine/core/Scene.h"
#include "engine/render/Light.h"

namespace content {

// Sets the scene's sky, fog (from 120 m, thick at `fogEnd`) and ambient light, and adds "Sun".
bm::Light& addDaylightSky(bm::Scene& scene, float fogEnd);

}  // namespace content
