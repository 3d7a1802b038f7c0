#include "content/RegisterScenes.h"

#include "content/scenes/ConsentScene.h"
#include "content/scenes/GuidanceTestScene.h"
#include "content/scenes/HeroTestScene.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/OpenWorldScene.h"
#include "content/scenes/SandboxScene.h"
#include "game/core/SceneNames.h"

namespace content {

void registerScenes(bm::SceneManager& scenes) {
    scenes.addToBuild(std::string(SceneNames::ConsentSplash), buildConsentScene);
    scenes.addToBuild(std::string(SceneNames::MainMenu), buildMainMenuScene);
    scenes.addToBuild(std::string(SceneNames::OpenWorld), buildOpenWorldScene);
    scenes.addToBuild("Sandbox", buildSandboxScene);
    scenes.addToBuild("GuidanceTest", buildGuidanceTestScene);
    scenes.addToBuild("HeroTest", buildHeroTestScene);
}

}  // namespace content
