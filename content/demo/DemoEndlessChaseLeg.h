#pragma once
// The attract demo's visit to the endless car chase: home from the open world through the pause
// panel, the car chase from the mode choice, then 20 s at the wheel weaving away from the
// nearest police car, and again whenever caught. Milestones "home", "car chase", "chase".
#include <vector>

#include "content/demo/AttractDemoStep.h"

namespace content {

std::vector<AttractDemo::Step> endlessChaseLeg();

}  // namespace content
