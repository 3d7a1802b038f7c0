#pragma once
#include "engine/core/Scene.h"

namespace content {

// A bare scene to start in while the game's own first scene is being built.
void buildSandboxScene(bm::Scene& scene);

}  // namespace content
