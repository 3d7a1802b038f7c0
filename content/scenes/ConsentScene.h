#pragma once
#include "engine/core/Scene.h"

namespace content {

// Build position 0: the boot object, the splash panel and the consent gate.
void buildConsentScene(bm::Scene& scene);

}  // namespace content
