#pragma once
// Turns the city layout into the scene's static world: ground, sidewalks, buildings with flat
// roofs on the crawlable layer, road markings, the park, the square, street props, the sky,
// distance fog and the sun. Everything is static and instanced: the whole city draws in a few
// dozen calls. The same layout always gives the same objects in the same order.
#include <memory>
#include <vector>

#include "content/city/CityLayout.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace content {

// What the time of day changes: the shared materials of the windows' light, the street lamps'
// bulbs and the pools of light under them, and the sun.
struct CityLights {
    std::vector<std::shared_ptr<bm::Material>> walls;  // "_EmissionMap": the lit windows
    std::shared_ptr<bm::Material> bulbs;
    std::shared_ptr<bm::Material> lampPools;  // additive; its colour's alpha is how lit
    bm::Light* sun = nullptr;
};

CityLights buildCity(bm::Scene& scene, const CityLayout& city);

}  // namespace content
