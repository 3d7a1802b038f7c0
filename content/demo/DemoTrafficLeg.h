#pragma once
// The attract demo's traffic leg: on foot by the road, the hero's view turns to the nearest
// car driving by, and the picture shows it. Milestone "traffic".
#include <vector>

#include "content/demo/AttractDemoStep.h"

namespace content {

std::vector<AttractDemo::Step> trafficLeg();

}  // namespace content
