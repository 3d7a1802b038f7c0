#pragma once
// The mission scene's own panels, over the open world's HUD: the mission panel (the mission's
// headline, its briefing typed by the briefing component, START) and the victory panel (the
// cash balance, NEXT, the rewarded offer to triple the cash, HOME). Behind the victory panel
// the game stands still.
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

class Korvath_MyGameManager_Mission;

namespace content {

struct MissionSceneUi {
    bm::Ref<bm::GameObject> missionPanel, victoryPanel;
    bm::Ref<bm::Text> headline, briefing, cash;
};

MissionSceneUi buildMissionSceneUi(bm::Scene& scene, bm::Ref<Korvath_MyGameManager_Mission> manager);

}  // namespace content
