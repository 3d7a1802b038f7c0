#include "game/frontend/Korvath_MainMenu.h"

#include "engine/core/EngineStartReset.h"
#include "engine/core/SceneManager.h"
#include "game/core/SceneNames.h"

bool Korvath_MainMenu::gameplayback = false;
namespace {
// A new run of the game starts with these as the process started with them.
const bool staticsReset = bm::resetAtEngineStart([] { Korvath_MainMenu::gameplayback = false; });
}  // namespace

void Korvath_MainMenu::gameplay() {
    bm::SceneManager::load(std::string(SceneNames::OpenWorld));
}
