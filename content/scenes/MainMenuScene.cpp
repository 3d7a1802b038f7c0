#include "content/scenes/MainMenuScene.h"

#include "content/scenes/OpenWorldScene.h"
#include "content/ui/UiKit.h"
#include "engine/render/Camera.h"
#include "game/ads/FirebaseHandler.h"
#include "game/core/SavedKeys.h"
#include "game/frontend/Korvath_MainMenu.h"

namespace content {

using namespace bm;

void buildMainMenuScene(Scene& scene) {
    // A start straight into the menu builds the open world's navigation mesh while it shows.
    prebuildOpenWorldNavigation();
    auto& camera = scene.createGameObject("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<Camera>();

    // The analytics front of this scene: the menu and the game manager send their events
    // through it (each scene that sends events has its own).
    scene.createGameObject("FirebaseHandler").addComponent<FirebaseHandler>();

    auto& menuObject = scene.createGameObject("Korvath_MainMenu");
    Ref<Korvath_MainMenu> menu = &menuObject.addComponent<Korvath_MainMenu>();

    GameObject& canvas = ui::canvas(scene, "MenuCanvas");
    GameObject& panel = ui::fillImage(canvas, "MainPanel", Vec4(0.05f, 0.05f, 0.09f, 0.92f)).gameObject();
    ui::label(panel, "Title", "BRUSK MAN", 84, {{0.5f, 0.5f}, {0.f, 170.f}, {1000.f, 110.f}},
              TextAnchor::MiddleCenter, ui::kAccent);
    ui::label(panel, "Cash", "Cash: " + std::to_string(SavedKeys::Cash.get()), 30,
              {{1.f, 1.f}, {-170.f, -40.f}, {300.f, 44.f}}, TextAnchor::MiddleRight);
    ui::button(panel, "gameplay", "PLAY", {{0.5f, 0.5f}, {0.f, -40.f}, {320.f, 84.f}}, [menu] {
        if (menu) menu->gameplay();
    });
}

}  // namespace content
