#pragma once
// The attract demo's map leg: the hero opens the big map from the mini-map, pans it and zooms
// in, and closes it again. Milestone "bigmap".
#include <vector>

#include "content/demo/AttractDemoStep.h"

namespace content {

std::vector<AttractDemo::Step> mapLeg();

}  // namespace content
