#pragma once
// The attract demo's rewarded video: in the middle of the police chase it takes the POLICE OFF
// offer, waits out the reward panel and watches the video to its end, which calls the police
// off. Offline (the tests run so) no video can play: the "no reward" panel shows and is closed,
// and the demo calls the police off by its own hand (logged) so that the tour goes on.
#include <vector>

#include "content/demo/AttractDemoStep.h"

namespace content {

std::vector<AttractDemo::Step> rewardLeg();

// True while a rewarded video is on the screen and has not yet paid: the tour lets it run
// instead of closing it like the other full-screen ads.
bool rewardedVideoToWatch();

}  // namespace content
