#include <gtest/gtest.h>

#include "content/RegisterScenes.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/FirebaseHandler.h"
#include "game/core/SceneNames.h"
#include "tests/game/ads/AdsTestRig.h"

using namespace bm;

// A first run online, as a player plays it: the consent question, the splash, PLAY in the main
// menu, the intro flight over the city, then pause and resume. Every scene that sends events
// has its analytics front, and the open world's events reach the SDK.
class AnalyticsRunTest : public test::AdsTestRig {
protected:
    void SetUp() override {
        installSdks();
        Settings::set("city.blocks", "3");  // a small city builds quickly
        engine.system<NavigationSystem>()->options().cacheFolder = "-";
        content::registerScenes(engine.scenes());
        engine.scenes().loadScene(0);
    }
    void tap(const std::string& name) {
        ASSERT_TRUE(ui::press(name)) << ui::tapRefusal(name);
        frames(1);
    }
    std::vector<std::string> events() const {
        std::vector<std::string> names;
        for (const auto& r : recordsOf("analytics"))
            if (r.value("name", "") != "ad_impression") names.push_back(r.value("name", ""));
        return names;
    }
};

TEST_F(AnalyticsRunTest, FromTheConsentScreenToTheOpenWorldSendsTheStartAndPauseEvents) {
    seconds(0.5);
    tap("On_tickbutton");
    tap("Okbutton");
    seconds(16);
    ASSERT_EQ(engine.scenes().activeScene().name(), SceneNames::MainMenu);
    ASSERT_NE(FirebaseHandler::instance, nullptr) << "the main menu sends events too";
    tap("gameplay");
    seconds(0.5);
    ASSERT_EQ(engine.scenes().activeScene().name(), SceneNames::OpenWorld);
    seconds(8);  // the intro flight ends and the HUD shows
    tap("Paused");
    // The pause shows the ad-loading overlay, then an interstitial: Resume can be tapped once
    // a player could reach it.
    for (int frame = 0; frame < 600 && !ui::tapRefusal("Resume").empty(); ++frame) {
        if (ui::tapRefusal("AdCloseButton").empty()) ui::press("AdCloseButton");
        frames(1);
    }
    tap("Resume");
    const std::vector<std::string> expected = {"Start_OpenWorld_Level_0", "Pause_openworld__M_0_Level_0",
                                               "Resume_openworld__M_0_Level_0"};
    EXPECT_EQ(events(), expected);
}
