#pragma once
// The attract demo's police leg: the square's gunman is felled (before the tour's fight with
// the rest of his gang), which brings the police once his body is cleared away; the tour waits
// until a police car has come up to the hero (DemoRewardLeg then calls them off). Milestone
// "police".
#include <vector>

#include "content/demo/AttractDemoStep.h"

namespace content {

std::vector<AttractDemo::Step> chaseLeg();

}  // namespace content
