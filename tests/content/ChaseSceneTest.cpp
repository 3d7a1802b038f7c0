// The endless chase as the game runs it: the player's car steers by the halves of the screen,
// the police come for it, and a catch ends the run with the banked score and the high score;
// AGAIN and HOME leave through the loading screen.
#include <gtest/gtest.h>

#include "content/RegisterScenes.h"
#include "engine/app/Application.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/chase/ECCCar_Miami.h"
#include "game/chase/ECCGameController_Miami.h"
#include "game/core/Brusk_Loading.h"
#include "game/core/SavedKeys.h"
#include "game/core/SceneNames.h"

using namespace bm;

namespace {

// Runs the engine on the chase scene with preferences in memory and the log echo off. The memory
// store is set before the engine is built and dropped after it is destroyed, so the engine works
// with it for its whole life.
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
    // Rounds to whole frames at 60 a second: 1.2 gives 72, and 1.0 / 60.0 gives exactly one.
    void seconds(double s) { engine->run(static_cast<int>(s * 60.0 + 0.5), 1.0 / 60.0); }
    // Looked up afresh on each call, since loading the scene again brings a new controller.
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
    // deltaAngle takes the short way round, so a turn from 350 to 10 degrees counts as 20, not
    // -340.
    const float turned = Mathf::deltaAngle(before, yaw());
    EXPECT_GT(turned, 20.f) << "turned right";
    engine->input().touchEvent(1, right, Touch::Phase::Ended);
    // Gives the release a few frames to take effect before the heading is noted.
    seconds(0.1);
    const float released = yaw();
    seconds(0.5);
    EXPECT_NEAR(Mathf::deltaAngle(released, yaw()), 0.f, 1e-3f) << "straight on once let go";

    // Steps frame by frame for at most 90 simulated seconds and stops as soon as the score is
    // banked.
    for (int i = 0; i < 90 * 60 && !game().banked(); ++i) seconds(1.0 / 60.0);
    // Kept only to compare addresses later: the same controller means the scene has not been
    // replaced.
    const ECCGameController_Miami* firstRun = &game();
    ASSERT_TRUE(game().banked()) << "the police caught the car";
    const int score = game().score;
    EXPECT_GT(score, 0);
    // The store began empty, so the money must equal this run's score exactly.
    EXPECT_EQ(Prefs::getInt("Money", 0), score);
    EXPECT_EQ(SavedKeys::EndlessCarChaseHighScore.get(), score);
    EXPECT_TRUE(GameObject::find("gameOverCanvas")->activeSelf());
    EXPECT_EQ(GameObject::find("TextScore")->getComponent<Text>()->text, "SCORE " + std::to_string(score));
    EXPECT_TRUE(findObjectsOfType<ECCCar_Miami>().empty()) << "every car stands down";
    // AGAIN leaves through the loading screen, behind which the chase stands still.
    ASSERT_TRUE(ui::press("Restart"));
    seconds(0.1);
    GameObject* loading = GameObject::find("loadingpanel");
    ASSERT_TRUE(loading && loading->activeInHierarchy());
    EXPECT_EQ(Time::timeScale(), 0.f);
    // The bar has to fill although the time scale is 0: with the 0.1 s above, 5.1 s of its 10 s
    // give the 0.51 expected below.
    seconds(5);
    const float bar = loading->getComponent<Brusk_Loading>()->loadingSlider->value();
    EXPECT_NEAR(bar, 0.51f, 0.02f);
    engine->input().keyEvent(Key::Enter, true);  // the confirm key again, while it fills
    seconds(0.1);
    engine->input().keyEvent(Key::Enter, false);
    EXPECT_GT(loading->getComponent<Brusk_Loading>()->loadingSlider->value(), bar) << "no second load";
    EXPECT_EQ(&game(), firstRun);
    // Together with the 5.2 s since the press this makes 10.3 s at most, just past the bar's 10.
    seconds(5);
    ASSERT_FALSE(game().banked()) << "a new run after the bar's 10 s";
    EXPECT_EQ(game().score, 0);
    EXPECT_EQ(game().highScore, score);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(ChaseScene, HomeFromThePausePanelLeavesThroughTheLoadingScreen) {
    seconds(2);
    engine->input().keyEvent(Key::Escape, true);
    seconds(0.1);
    engine->input().keyEvent(Key::Escape, false);
    ASSERT_TRUE(GameObject::find("pauseCanvas")->activeSelf());
    ASSERT_TRUE(ui::press("MainMenu"));
    seconds(0.1);
    EXPECT_TRUE(GameObject::find("loadingpanel")->activeInHierarchy());
    EXPECT_EQ(SceneManager::active().name(), SceneNames::EndlessChase);
    // This brings the wait to 9.8 s, still short of the bar's 10 s; the half second after it
    // carries the wait past, to 10.3 s.
    seconds(9.7);
    EXPECT_EQ(SceneManager::active().name(), SceneNames::EndlessChase);
    seconds(0.5);
    EXPECT_EQ(SceneManager::active().name(), SceneNames::MainMenu);
}
