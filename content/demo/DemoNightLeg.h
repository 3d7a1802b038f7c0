#pragma once
// The attract demo's night: the sky turns to night now rather than at its hour, and the tour
// waits for the change to end (lit windows, street lamps, headlights). Milestone "night".
#include <vector>

#include "content/demo/AttractDemoStep.h"

namespace content {

std::vector<AttractDemo::Step> nightLeg();

}  // namespace content
