// Panels that hold the game paused: gameplay's writes of the time scale do not lift the pause,
// only the last holding panel's going does.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/PauseHold.h"

using namespace bm;

namespace {

// Both panels start inactive, so no pause is held when a test begins.
struct PauseHoldTest : testing::Test {
    Engine engine;
    GameObject* pause = nullptr;
    GameObject* failure = nullptr;
    void SetUp() override {
        engine.scenes().addToBuild("Play", [this](Scene& s) {
            // Walks over the addresses of the two members, so one body can both choose the name
            // and store the new object in the right member.
            for (GameObject** panel : {&pause, &failure}) {
                *panel = &s.createGameObject(panel == &pause ? "pausedpanel" : "failpanel");
                (*panel)->addComponent<PauseHold>();
                (*panel)->setActive(false);
            }
        });
        engine.scenes().addToBuild("Menu", [](Scene&) {});
        engine.scenes().loadScene(0);
    }
};

}  // namespace

TEST_F(PauseHoldTest, GameplayWritesDoNotLiftAHeldPauseAndTheLastPanelGoingDoes) {
    Time::setTimeScale(0.8f);  // slow motion in the air
    pause->setActive(true);
    EXPECT_TRUE(Time::pauseHeld());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
    for (float write : {0.8f, 1.f, 0.5f}) {
        Time::setTimeScale(write);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.f) << write;
    }
    const double before = engine.clock().time();
    engine.run(30, 1.0 / 60.0);
    // Exact equality is meant: at scale zero the 30 frames add nothing at all to the scaled time.
    EXPECT_EQ(engine.clock().time(), before);

    // The second panel takes hold before the first lets go, so the pause has no gap.
    failure->setActive(true);
    pause->setActive(false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);  // the failure panel still holds
    pause->setActive(true);
    // Activating an active panel must not count as a second hold, or the single setActive(false)
    // below would leave the game paused.
    pause->setActive(true);
    failure->setActive(false);
    pause->setActive(false);
    EXPECT_FALSE(Time::pauseHeld());
    // Comes back at 1, neither the 0.8 from before the pause nor the 0.5 last written during it.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    Time::setTimeScale(0.8f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.8f);
}

TEST_F(PauseHoldTest, APanelDestroyedOrUnloadedWithItsSceneLetsGo) {
    pause->setActive(true);
    destroy(*pause);
    engine.run(1, 1.0 / 60.0);
    EXPECT_FALSE(Time::pauseHeld());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);

    failure->setActive(true);
    ASSERT_TRUE(Time::pauseHeld());
    // Menu builds nothing, so the panel goes with its scene and no deactivation is asked for by
    // hand.
    engine.scenes().loadScene("Menu");
    engine.run(1, 1.0 / 60.0);
    EXPECT_FALSE(Time::pauseHeld());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
}
