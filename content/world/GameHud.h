#pragma once
// The gameplay HUD's changing parts, on the HUD canvas: the mini-map (tap it, or M, for the big
// map), the big map with its close and zoom buttons (drag or stick to pan, pinch, wheel or
// Q/E to zoom), the tachometer that shows while the hero drives, the phone button (P) and the
// phone; all handed to the scene's GameUI. The on-foot controls (the walk and crawl sticks,
// sprint, dock and counter) are gathered under one panel the HUD hides while he drives.
#include "content/city/CityLayout.h"
#include "content/world/CityHero.h"
#include "content/world/WorldPickups.h"
#include "engine/core/Scene.h"

class GameUI;

namespace content {

GameUI& buildGameHud(bm::Scene& scene, const CityLayout& city, bm::GameObject& hudCanvas,
                     const CityHero& hero, const WorldPickups& world);

// The phone and its vehicles (GameHudPhone.cpp).
void buildPhone(bm::Scene& scene, GameUI& hud, bm::GameObject& hudCanvas);

}  // namespace content
