#pragma once
// Turns the city layout into the scene's static world: ground, sidewalks, buildings with flat
// roofs on the crawlable layer, road markings, the park, the square, street props, the sky,
// distance fog and the sun. Everything is static and instanced: the whole city draws in a few
// dozen calls. The same layout always gives the same objects in the same order.
#include "content/city/CityLayout.h"
#include "engine/core/Scene.h"

namespace content {

void buildCity(bm::Scene& scene, const CityLayout& city);

}  // namespace content
