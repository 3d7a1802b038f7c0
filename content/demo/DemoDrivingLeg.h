#pragma once
// The attract demo's driving leg: the hero walks to the nearest car parked open in the street,
// gets in with the get-in button, drives a block straight ahead, brakes and gets out.
// Milestones "getin", "drive", "getout".
#include <vector>

#include "content/demo/AttractDemoStep.h"

namespace content {

std::vector<AttractDemo::Step> drivingLeg();

}  // namespace content
