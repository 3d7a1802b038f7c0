#pragma once
// The game manager running in this scene, chosen by the saved "Category_" (0 the open world,
// 1 the missions). When "Category_" names a manager that is not here (a scene opened on its
// own with --scene, a damaged save) or is out of range, the one that is live serves; with
// none, callers skip what they meant to do.
#include <string_view>

class GameManager;

GameManager* liveGameManager();

// The same, for a caller that must say once why it skipped: with no manager it logs
// "No game manager in this scene: <what> is skipped" the first time `logged` is false, and
// sets it.
GameManager* liveGameManager(std::string_view what, bool& logged);
