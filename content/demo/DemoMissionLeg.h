#pragma once
// The attract demo's side mission: the tour cuts to the first mission's start point and the
// hero steps in; the mission's intro shows ("mission"), START begins the leg with its
// countdown and guidance line ("missionleg"), and the tour cuts again to just short of the
// destination, which the hero walks into to win ("missiondone"). Once the won mission has been
// cleared away (and the interstitial after it closed) the hero is put back where he was.
#include <vector>

#include "content/demo/AttractDemoStep.h"

namespace content {

std::vector<AttractDemo::Step> missionLeg();

}  // namespace content
