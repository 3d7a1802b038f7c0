#pragma once
// The attract demo's fight leg: the hero walks up to the street gang in the square until it
// takes him on, lands three blows of the combo and counters the next enemy that winds up;
// then he kicks down the one he dashes at until one is left, and finishes that one with the
// slow-motion final blow. He walks back to where he set out from, calling off the police the
// fight brings. Milestones "strike", "strike 2", "strike 3", "counter", "final blow".
#include <vector>

#include "content/demo/AttractDemoStep.h"

namespace content {

std::vector<AttractDemo::Step> fightLeg();

}  // namespace content
