#include "content/RegisterScenes.h"

#include "content/scenes/ChaseScene.h"
#include "content/scenes/ConsentScene.h"
#include "content/scenes/GuidanceTestScene.h"
#include "content/scenes/HeroTestScene.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/MissionScene.h"
#include "content/scenes/OpenWorldScene.h"
#include "content/scenes/SandboxScene.h"
#include "game/core/PlayerSettings.h"
#include "game/core/SceneNames.h"

namespace content {

namespace {

struct BuildEntry {
    std::string_view name;
    void (*build)(bm::Scene&);
};

// The build list, in build order: position 0 is the scene the game starts in.
const BuildEntry kBuild[] = {
    {SceneNames::ConsentSplash, buildConsentScene}, {SceneNames::MainMenu, buildMainMenuScene},
    {SceneNames::OpenWorld, buildOpenWorldScene},   {SceneNames::Missions, buildMissionScene},
    {SceneNames::EndlessChase, buildChaseScene},    {"Sandbox", buildSandboxScene},
    {"GuidanceTest", buildGuidanceTestScene},       {"HeroTest", buildHeroTestScene},
};

}  // namespace

void registerScenes(bm::SceneManager& scenes) {
    // Every scene starts with the player's volumes and control layout as saved.
    for (const BuildEntry& e : kBuild)
        scenes.addToBuild(std::string(e.name), [build = e.build](bm::Scene& scene) {
            PlayerSettings::applyToEngine();
            build(scene);
        });
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const BuildEntry& e : kBuild) names.emplace_back(e.name);
    return names;
}

}  // namespace content
