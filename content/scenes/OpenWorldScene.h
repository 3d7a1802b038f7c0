#pragma once
// "Brusk_Game_play": the open world. The city comes from the seed in the setting "city.seed"
// (the same seed gives the same scene, object for object); "city.blocks" sets its size in
// blocks a side (default 10).
#include "content/city/CityLayout.h"
#include "content/world/CityHero.h"
#include "content/world/OpenWorldUi.h"
#include "content/world/WorldPickups.h"
#include "engine/core/Scene.h"

class Korvath_MyGameManager;

namespace content {

// What the open world and the mission scene share: the city with its pickups and the nine
// missions, the hero, the HUD and panels, and the game manager `gm` (either one) wired to them.
struct GameplayParts {
    CityLayout city;
    CityHero hero;
    OpenWorldUi ui;
    WorldPickups world;
};
GameplayParts buildGameplay(bm::Scene& scene, Korvath_MyGameManager& gm);

// The layout the scene is built from, as the settings ask.
CityConfig openWorldCityConfig();
void buildOpenWorldScene(bm::Scene& scene);
// Starts building the open world's navigation mesh on a worker thread (when the cache does not
// already hold it), so a PLAY from the splash or the menu finds it ready.
void prebuildOpenWorldNavigation();

}  // namespace content
