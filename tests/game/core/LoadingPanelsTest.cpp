// The scene-loading panel and the reward panel on their own: the 10 s minimum, a panel shown
// again starting a new load, a paused game's panel filling in real time, and the menu hero
// coming back however the reward panel goes.
#include <gtest/gtest.h>

#include "engine/app/EngineSetup.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PauseHold.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Slider.h"
#include "game/ads/RewardedVideoAdz.h"
#include "game/core/Brusk_Loading.h"
#include "game/core/Reward_Ad_Loading.h"
#include "game/core/SceneNames.h"
#include "game/frontend/Korvath_GunSelection.h"

using namespace bm;

namespace {

// Fixture with a menu scene, holding the loading panel, a pause object and the reward flow, and a
// one-object scene named Next. The scene builder fills the Ref handles, so they are usable only
// once the constructor has loaded the menu.
class LoadingPanels : public testing::Test {
protected:
    Engine engine;
    Ref<GameObject> panel, pauser, hero;
    // Counts runs of Next's builder, which tells one load from two even when the active scene ends
    // up the same.
    int builds = 0;

    LoadingPanels() {
        installEngineSystems(engine);
        Prefs::use(std::make_shared<MemoryPrefStore>());
        Log::setEcho(false);
        engine.scenes().addToBuild(std::string(SceneNames::MainMenu), [this](Scene& s) {
            GameObject& p = s.createGameObject("loadingpanel");
            p.addComponent<Slider>();
            auto& loading = p.addComponent<Brusk_Loading>();
            loading.loadingSlider = p.getComponent<Slider>();
            p.setActive(false);
            panel = &p;
            GameObject& pause = s.createGameObject("pausedpanel");
            // Switched off before PauseHold is added, so the game is not paused until a test
            // activates the object.
            pause.setActive(false);
            pause.addComponent<PauseHold>();
            pauser = &pause;
            // The reward panel with the menu's hero behind it.
            GameObject& flows = s.createGameObject("RewardedVideoAdz");
            auto& offers = flows.addComponent<RewardedVideoAdz>();
            GameObject& screen = s.createGameObject("Korvath_GunSelection");
            screen.setActive(false);
            offers.heroselection = &screen.addComponent<Korvath_GunSelection>();
            hero = &s.createGameObject("player_hero");
            offers.heroselection->player_hero = hero;
            GameObject& reward = s.createGameObject("Reward_Ad_Loading");
            reward.setActive(false);
            reward.addComponent<Reward_Ad_Loading>();
            offers.LoadingPanel = &reward;
        });
        engine.scenes().addToBuild("Next", [this](Scene& s) {
            ++builds;
            s.createGameObject("NextScene");
        });
        engine.scenes().loadScene(std::string(SceneNames::MainMenu));
    }
    ~LoadingPanels() override {
        // Scenes go first, while the in-memory store is still in place, so anything a component
        // saves on its way out lands there.
        engine.scenes().unloadAll();
        Log::setEcho(true);
        Prefs::use(nullptr);
    }
    // Turns seconds into whole frames by rounding: at 60 frames a second 9.9 s is 594 frames, and
    // 1.0 / 60 is exactly one.
    void seconds(double s, double dt = 1.0 / 60.0) { engine.run(static_cast<int>(std::lround(s / dt)), dt); }
    std::string scene() { return engine.scenes().activeScene().name(); }
    float bar() { return panel->getComponent<Slider>()->value(); }
};

}  // namespace

TEST_F(LoadingPanels, ASceneReadyInAFrameStillWaitsForTheFullBarAndSwitchesOnce) {
    ASSERT_TRUE(Brusk_Loading::open(panel.get(), "Next"));
    seconds(9.9);
    EXPECT_EQ(scene(), SceneNames::MainMenu);
    EXPECT_GT(bar(), 0.97f);
    seconds(0.2);
    EXPECT_EQ(scene(), "Next");
    // A second past the switch would reveal a repeated load, because builds would then reach 2.
    seconds(1);
    EXPECT_EQ(builds, 1);
}

TEST_F(LoadingPanels, APanelShownAgainStartsANewLoadFromAnEmptyBar) {
    Brusk_Loading::open(panel.get(), "Next");
    seconds(6);
    panel->setActive(false);
    seconds(1);
    Brusk_Loading::open(panel.get(), "Next");
    // One frame lets the new showing reset the bar before it is read.
    seconds(1.0 / 60);
    EXPECT_LT(bar(), 0.05f);
    // This showing has now run about 9.52 s. Had the first one's 6 s been kept, the switch would
    // already have happened; 0.6 s more takes it past 10.
    seconds(9.5);
    EXPECT_EQ(scene(), SceneNames::MainMenu) << "the second showing needs its own 10 s";
    seconds(0.6);
    EXPECT_EQ(scene(), "Next");
    seconds(1);
    EXPECT_EQ(builds, 2) << "the first load's scene was dropped, not kept waiting";
    // A single object means the first load's NextScene was not left beside the second one's.
    EXPECT_EQ(engine.scenes().activeScene().objects().size(), 1u);
}

TEST_F(LoadingPanels, BehindAPausedGameTheBarFillsInRealTime) {
    pauser->setActive(true);
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.f);
    Brusk_Loading::open(panel.get(), "Next");
    // With the time scale at 0, a bar fed by scaled time would never move, so reaching Next within
    // 10.2 s shows that real time is used.
    seconds(10.2);
    EXPECT_EQ(scene(), "Next");
}

TEST_F(LoadingPanels, WithoutAPanelTheSceneLoadsAtOnce) {
    // With no panel, open returns false but still requests the scene, which is active after one
    // frame.
    EXPECT_FALSE(Brusk_Loading::open(nullptr, "Next"));
    seconds(1.0 / 60);
    EXPECT_EQ(scene(), "Next");
}

TEST_F(LoadingPanels, TheRewardPanelGivesTheMenuHeroBackOnEveryWayOut) {
    RewardedVideoAdz& offers = *RewardedVideoAdz::Ins;
    // Without an ad manager the panel closes at once; closed early; and filled to the end.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        auto& panelOf = *offers.LoadingPanel->getComponent<Reward_Ad_Loading>();
        // Set while the panel is still inactive, so the kind of reward is known when activation
        // starts it.
        panelOf.coins = true;
        offers.LoadingPanel->setActive(true);
        seconds(0.5);
        if (way == 1) offers.LoadingPanel->setActive(false);
        EXPECT_FALSE(offers.LoadingPanel->activeSelf());
        EXPECT_TRUE(hero->activeSelf());
    }
}
