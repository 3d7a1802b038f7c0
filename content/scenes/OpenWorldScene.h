#pragma once
// "Brusk_Game_play": the open world. The city comes from the seed in the setting "city.seed"
// (the same seed gives the same scene, object for object); "city.blocks" sets its size in
// blocks a side (default 10).
#include "content/city/CityLayout.h"
#include "engine/core/Scene.h"

namespace content {

// The layout the scene is built from, as the settings ask.
CityConfig openWorldCityConfig();
void buildOpenWorldScene(bm::Scene& scene);

}  // namespace content
