#pragma once
// The attract demo's fight leg: the hero walks up to the street gang in the square until it
// takes him on, lands three blows of the combo, counters the next enemy that winds up, and
// fights on until the last one is finished with the slow-motion final blow.
// Milestones "strike", "strike 2", "strike 3", "counter", "final blow".
#include <vector>

#include "content/demo/AttractDemoStep.h"

namespace content {

std::vector<AttractDemo::Step> fightLeg();

}  // namespace content
