/*
 * Checks how a ControlManager publishes itself as the global instance and which control mode it
 * takes when its scene loads. The fixture owns an Engine; loadScene() registers a new scene, loads
 * it and runs one frame, and the tests then read the component through `made`. Settings are shared
 * state outside the fixture, so teardown clears them for the next test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "kits/vehicles/ControlManager.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

using namespace bm;
using namespace bm::vehicles;

namespace {

struct ControlManagerTest : testing::Test {
    Engine engine;
    ControlManager* made = nullptr;
    void TearDown() override { Settings::clear(); }
    void loadScene(bool drivingInTheTemplate = false) {
        engine.scenes().addToBuild(
            "S" + std::to_string(engine.scenes().sceneCountInBuild()), [&, drivingInTheTemplate](Scene& s) {
                made = &s.createGameObject("VehicleControls").addComponent<ControlManager>();
                made->driving = drivingInTheTemplate;
            });
        // The scene just added has the highest build index, so each call loads a new scene rather
        // than an earlier one.
        engine.scenes().loadScene(engine.scenes().sceneCountInBuild() - 1);
        engine.frame(1.0 / 60);
    }
};

}  // namespace

TEST_F(ControlManagerTest, PublishesItselfOnFootAndLeavesWithItsScene) {
    EXPECT_EQ(ControlManager::instance(), nullptr);
    loadScene(true);
    EXPECT_EQ(ControlManager::instance(), made);
    EXPECT_FALSE(made->driving);
    EXPECT_EQ(made->controlMode, ControlMode::Touch);  // on a desktop too
    ControlManager* first = made;
    loadScene();
    EXPECT_NE(made, first);
    EXPECT_EQ(ControlManager::instance(), made);
    engine.scenes().unloadAll();
    EXPECT_EQ(ControlManager::instance(), nullptr);
}

TEST_F(ControlManagerTest, TheSettingChoosesTheModeAndABadOneIsReportedOnce) {
    struct Case {
        const char* setting;
        ControlMode mode;
        size_t warnings;
    };
    for (const Case& c : {Case{"2", ControlMode::Touch, 0}, Case{"1", ControlMode::Simple, 0},
                          Case{"3", ControlMode::Touch, 1}, Case{"touchy", ControlMode::Touch, 1}}) {
        // A new collector for each case keeps one case's warnings out of the next.
        test::LoggedWarnings warnings;
        Settings::set("vehicles.controlMode", c.setting);
        loadScene();
        // The second load brings a second ControlManager that meets the same setting: "touchy"
        // must still give one warning, not two.
        loadScene();
        EXPECT_EQ(made->controlMode, c.mode) << c.setting;
        EXPECT_EQ(warnings.lines.size(), c.warnings) << c.setting;
    }
}
