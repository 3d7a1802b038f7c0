#pragma once
#include "engine/core/Scene.h"

namespace content {

// Build position 1, "Main_Menu_Brusk_Man": for now a small menu with the cash balance and a
// Play button that loads the open world.
void buildMainMenuScene(bm::Scene& scene);

}  // namespace content
