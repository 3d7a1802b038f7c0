#include "game/frontend/Korvath_MainMenu.h"

#include "engine/core/SceneManager.h"
#include "game/core/SceneNames.h"

bool Korvath_MainMenu::gameplayback = false;

void Korvath_MainMenu::gameplay() {
    bm::SceneManager::load(std::string(SceneNames::OpenWorld));
}
