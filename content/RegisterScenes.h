#pragma once
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"

namespace content {

// Puts every scene of the game in the build list, in build order.
void registerScenes(bm::SceneManager& scenes);
// The names of the build list, in build order (what --scene takes, by name or position).
std::vector<std::string> sceneNames();

}  // namespace content
