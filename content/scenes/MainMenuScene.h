#pragma once
#include "engine/core/Scene.h"

namespace content {

// Build position 1, "Main_Menu_Brusk_Man": the title over the city at dusk, the outfit and
// gun shop around the hero on his stand, mission select with the open world and the mission
// list, the language, settings and quit panels, and the loading screens that leave the menu.
void buildMainMenuScene(bm::Scene& scene);

}  // namespace content
