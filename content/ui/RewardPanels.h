#pragma once
// The rewarded offers of a scene: the RewardedVideoAdz component and, on a canvas of their own
// above the scene's other screens, its reward loading panel (bar, percentage and what is being
// loaded), the "no reward" panel shown when no video could be played, and the congratulations
// panel of the cash reward. In play the panels hold the game still while they show.
//
// The scene wires the rest of the component's references (the outfit screen, the garage, the
// weapon controller, the daily panel) after building it.
#include <functional>
#include <string>

#include "engine/core/Scene.h"

class RewardedVideoAdz;

namespace content {

struct RewardPanelsDef {
    bool gameplay = false;  // in play: the panels pause the game
    bool daily = false;     // also the daily double's panel (no medium rectangle while it fills)
    int sortOrder = 40;
};

RewardedVideoAdz& buildRewardPanels(bm::Scene& scene, const RewardPanelsDef& def = {});

// A button's press that offers the reward `type` through the scene's rewarded offers (skipped,
// with a log line, in a scene without them).
std::function<void()> rewardedOffer(std::string type);
// The same for the reward a pickup left pending (`rewardType`).
std::function<void()> pendingRewardOffer();

}  // namespace content
