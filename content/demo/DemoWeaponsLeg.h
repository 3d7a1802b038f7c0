#pragma once
// The attract demo's weapons leg: the hero fires his gun down the street for a moment, holds
// the laser until its beam is drawn, and opens a black hole where he looks, which closes
// three seconds later. Milestones "shoot", "laser", "blackhole".
#include <vector>

#include "content/demo/AttractDemoStep.h"

namespace content {

std::vector<AttractDemo::Step> weaponsLeg();

}  // namespace content
