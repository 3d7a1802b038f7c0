#pragma once
#include "engine/core/Scene.h"

namespace content {

// A small walkable yard for the follow camera and the guidance line: a stand-in hero
// ("Hero", tagged "Player") with the camera rig and the guidance arrow, an objective
// ("Objective") beyond a solid block, and a raised platform ("Platform") no path reaches.
void buildGuidanceTestScene(bm::Scene& scene);

}  // namespace content
