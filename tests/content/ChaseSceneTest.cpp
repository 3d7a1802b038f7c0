// The endless chase as the game runs it: the player's car steers by the halves of the screen,
// the police come for it, and a catch ends the run with the banked score and the high score.
#include <gtest/gtest.h>

#include "content/RegisterScenes.h"
#include "engine/app/Application.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/chase/ECCCar_Miami.h"
#include "game/chase/ECCGameController_Miami.h"
#include "game/core/SavedKeys.h"
#include "game/core/SceneNames.h"

using namespace bm;

namespace {

struct ChaseScene : testing::Test {
    std::unique_ptr<Engine> engine;
    ChaseScene() {
        Prefs::use(std::make_shared<MemoryPrefStore>());
        Log::setEcho(false);
        engine = std::make_unique<Engine>();
        EngineSetupOptions options;
        options.navCacheFolder = "-";
        installEngineSystems(*engine, options);
        content::registerScenes(engine->scenes());
        engine->scenes().loadScene(std::string(SceneNames::EndlessChase));
    }
    ~ChaseScene() override {
        engine.reset();
        Log::setEcho(true);
        Prefs::use(nullptr);
    }
    void seconds(double s) { engine->run(static_cast<int>(s * 60.0 + 0.5), 1.0 / 60.0); }
    ECCGameController_Miami& game() { return *findObjectOfType<ECCGameController_Miami>(); }
    float yaw() { return game().playerObject->transform().eulerAngles().y; }
};

}  // namespace

TEST_F(ChaseScene, TheRightHalfOfTheScreenSteersRightAndACatchEndsTheRunWithItsScoreBanked) {
    seconds(1.2);  // the start delay
    const float before = yaw();
    const Vec2 right(Application::screenWidth() * 0.8f, 300.f);
    engine->input().touchEvent(1, right, Touch::Phase::Began);
    seconds(0.5);
    const float turned = Mathf::deltaAngle(before, yaw());
    EXPECT_GT(turned, 20.f) << "turned right";
    engine->input().touchEvent(1, right, Touch::Phase::Ended);
    seconds(0.1);
    const float released = yaw();
    seconds(0.5);
    EXPECT_NEAR(Mathf::deltaAngle(released, yaw()), 0.f, 1e-3f) << "straight on once let go";

    for (int i = 0; i < 90 * 60 && !game().banked(); ++i) seconds(1.0 / 60.0);
    ASSERT_TRUE(game().banked()) << "the police caught the car";
    const int score = game().score;
    EXPECT_GT(score, 0);
    EXPECT_EQ(Prefs::getInt("Money", 0), score);
    EXPECT_EQ(SavedKeys::EndlessCarChaseHighScore.get(), score);
    EXPECT_TRUE(GameObject::find("gameOverCanvas")->activeSelf());
    EXPECT_EQ(GameObject::find("TextScore")->getComponent<Text>()->text, "SCORE " + std::to_string(score));
    EXPECT_TRUE(findObjectsOfType<ECCCar_Miami>().empty()) << "every car stands down";
    ASSERT_TRUE(ui::press("Restart"));
    seconds(0.1);
    EXPECT_EQ(game().score, 0);
    EXPECT_EQ(game().highScore, score);
}
