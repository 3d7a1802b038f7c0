#include "content/scenes/MainMenuScene.h"

#include "game/frontend/Korvath_MainMenu.h"

namespace content {

using namespace bm;

void buildMainMenuScene(Scene& scene) {
    auto& menu = scene.createGameObject("Korvath_MainMenu");
    menu.addComponent<Korvath_MainMenu>();
    scene.createGameObject("gameplay");
}

}  // namespace content
