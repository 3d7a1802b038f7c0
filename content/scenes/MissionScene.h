#pragma once
// "Brusk_Game_play_Missions": mission play. The same city, hero and HUD as the open world
// (the same missions at the same places), with the missions' game manager: the hero starts at
// the chosen mission's start marker ("playerpos0" .. "playerpos8"), its briefing is typed on
// the mission panel, and START begins it.
#include "engine/core/Scene.h"

namespace content {

void buildMissionScene(bm::Scene& scene);

}  // namespace content
