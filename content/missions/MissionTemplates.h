#pragma once
// The nine mission objects, one template per mission in mission order, that the hero's
// mission triggers copy when a mission starts (at the origin: the places inside are the
// city's own). Each carries its level manager, its intro canvas, its destinations with their
// markers, and what the mission needs: a gang (with shooters in two), a passenger and her
// taxi, the pizza and its car, two hostages, the bomb.
#include <vector>

#include "content/city/CityLayout.h"
#include "engine/core/Scene.h"

namespace content {

std::vector<bm::Ref<bm::GameObject>> buildMissionTemplates(bm::Scene& scene, const CityLayout& city);

}  // namespace content
