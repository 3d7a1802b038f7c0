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
    // Taps a control as soon as a player could: meanwhile the ads that cover it are closed.
    void tap(const std::string& name, double within = 10) {
        for (int frame = 0; frame < within * 60 && !ui::tapRefusal(name).empty(); ++frame) {
            if (ui::tapRefusal("AdCloseButton").empty()) ui::press("AdCloseButton");
            frames(1);
        }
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
    if (ui::tapRefusal("flagSelectbtn0").empty()) tap("flagSelectbtn0");  // a first start asks for a language
    tap("Panel_False");                                                   // and has a daily reward waiting
    // Play, through the outfit, gun and vehicle screens, to the choice of mode.
    for (const char* button : {"Play", "Next", "Next1", "Next2", "OpenWorld"}) tap(button);
    for (int frame = 0; frame < 30 * 60 && engine.scenes().activeScene().name() != SceneNames::OpenWorld;
         ++frame)
        frames(1);  // the scene-loading panel
    ASSERT_EQ(engine.scenes().activeScene().name(), SceneNames::OpenWorld);
    tap("Paused", 12);  // once the intro flight has ended and the HUD shows
    // The pause shows the ad-loading overlay, then an interstitial.
    tap("Resume");

    const std::vector<std::string> sent = events();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "Menu_Play_"), sent.end());
    const std::vector<std::string> play = {"Start_OpenWorld_Level_0", "Pause_openworld__M_0_Level_0",
                                           "Resume_openworld__M_0_Level_0"};
    EXPECT_TRUE(std::search(sent.begin(), sent.end(), play.begin(), play.end()) != sent.end())
        << testing::PrintToString(sent);
}
