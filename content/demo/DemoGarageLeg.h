#pragma once
// The attract demo's visits to the menu's own panels.
//
// menuPanelsLeg (on the title, before the shop): claims the daily reward when it is due and
// collects its popup (milestone "daily"), opens the settings (milestone "settings") and closes
// them again.
//
// garageLeg (the vehicle screen, between the gun screen and mission select): opens the garage
// ("garage"), looks at the next vehicle and comes back, paints the body of the one it owns
// ("paint"), opens the doors ("doors"), flies the free-look camera round it and back
// ("free look"), and goes on with NEXT.
#include <vector>

#include "content/demo/AttractDemoStep.h"

namespace content {

std::vector<AttractDemo::Step> menuPanelsLeg();
std::vector<AttractDemo::Step> garageLeg();

}  // namespace content
