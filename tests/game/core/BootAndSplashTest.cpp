/*
 * Runs the opening scenes on a real engine and checks when the main menu replaces the splash, and
 * that GameId stores its text in the prefs on loading. Menu times come from scene records in the
 * trace, so the tests compare simulated seconds rather than counting calls.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameId.h"
#include "game/core/Loadin_Splash.h"
#include "game/core/SavedKeys.h"
#include "game/core/SceneNames.h"

using namespace bm;

namespace {

// Sixty steps make one second, so 60 * 16 below runs sixteen.
constexpr double kDt = 1.0 / 60.0;

struct BootAndSplashTest : testing::Test {
    Engine engine;
    GameObject* splash = nullptr;
    std::vector<double> menuLoads;  // times at which the main menu became active
    int listener = 0;

    void SetUp() override {
        Prefs::use(std::make_shared<MemoryPrefStore>());
        // The callback holds a pointer to this fixture, so TearDown must remove it before the
        // fixture goes away.
        listener = Trace::addListener([this](const nlohmann::json& r) {
            if (r["type"] == "scene" && r["name"] == SceneNames::MainMenu) menuLoads.push_back(r["t"]);
        });
        // Added first, which makes the splash scene number 0, the one the tests load.
        engine.scenes().addToBuild(std::string(SceneNames::ConsentSplash), [this](Scene& s) {
            splash = &s.createGameObject("UserSplash");
            splash->addComponent<Loadin_Splash>();
        });
        engine.scenes().addToBuild(std::string(SceneNames::MainMenu),
                                   [](Scene& s) { s.createGameObject("Menu"); });
    }
    void TearDown() override {
        Trace::removeListener(listener);
        Prefs::use(nullptr);
    }
};

}  // namespace

TEST_F(BootAndSplashTest, MainMenuFifteenSecondsAfterTheSplashAppears) {
    engine.scenes().loadScene(0);
    engine.run(60 * 16, kDt);
    ASSERT_EQ(menuLoads.size(), 1u);
    EXPECT_NEAR(menuLoads[0], 15.0, 2 * kDt);
}

TEST_F(BootAndSplashTest, HidingAndShowingTheSplashRestartsTheFullWait) {
    engine.scenes().loadScene(0);
    engine.run(60 * 10, kDt);
    splash->setActive(false);
    splash->setActive(true);  // at t = 10 s
    // Stops at 24 s, between the end of the first wait at 15 s and that of the restarted one at 10
    // + 15 = 25 s.
    engine.run(60 * 14, kDt);
    EXPECT_TRUE(menuLoads.empty());  // 24 s in: the first wait would have ended at 15 s
    engine.run(60 * 2, kDt);
    ASSERT_EQ(menuLoads.size(), 1u);
    EXPECT_NEAR(menuLoads[0], 25.0, 2 * kDt);
}

TEST_F(BootAndSplashTest, GameIdIsStoredAsTextEvenWhenEmpty) {
    for (const std::string id : {"bruskman-7", ""}) {
        // An earlier value is put in place so that the test fails if the component leaves it
        // there.
        Prefs::setString("GameId", "stale");
        engine.scenes().addToBuild(
            "Boot" + id, [id](Scene& s) { s.createGameObject("Boot").addComponent<GameId>().gameid = id; });
        Log::setEcho(false);
        engine.scenes().loadScene("Boot" + id);
        Log::setEcho(true);
        EXPECT_EQ(SavedKeys::GameId.get(), id);
        EXPECT_TRUE(Prefs::hasKey("GameId"));
    }
}
