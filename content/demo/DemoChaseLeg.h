#pragma once
// The attract demo's police leg: one of the square's gang is felled (the tour has no fight of
// its own), which brings the police once his body is cleared away; the tour waits until a
// police car has come up to the hero (DemoRewardLeg then calls them off). Milestone "police".
#include <vector>

#include "content/demo/AttractDemoStep.h"

namespace content {

std::vector<AttractDemo::Step> chaseLeg();

}  // namespace content
