#pragma once
#include "engine/core/SceneManager.h"

namespace content {

// Puts every scene of the game in the build list, in build order.
void registerScenes(bm::SceneManager& scenes);

}  // namespace content
