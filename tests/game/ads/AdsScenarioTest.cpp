#include <gtest/gtest.h>

#include "content/RegisterScenes.h"
#include "game/ads/Ads_Manager.h"
#include "game/core/AdsConsentFirstController.h"
#include "game/core/SavedKeys.h"
#include "game/core/SceneNames.h"
#include "tests/game/ads/AdsTestRig.h"

using namespace bm;

// The game from its first scene with the offline SDKs: the ad manager starts with the
// consent step, hears the player's answer, and is still the one ad manager in the main menu.
class AdsScenarioTest : public test::AdsTestRig {};

TEST_F(AdsScenarioTest, TheAdManagerStartsInTheFirstSceneHearsTheAnswerAndStaysForTheMenu) {
    installSdks();
    content::registerScenes(engine.scenes());
    engine.scenes().loadScene(0);
    Ads_Manager* ads = Ads_Manager::instance;
    ASSERT_NE(ads, nullptr);
    seconds(0.2);
    EXPECT_FALSE(sdks->ads().hasUserConsent()) << "first start: nothing was agreed to";

    auto& gate = *findObjectOfType<AdsConsentFirstController>();
    gate.On_tickbutton();
    gate.Okbutton();
    EXPECT_TRUE(sdks->ads().hasUserConsent());

    seconds(16);
    EXPECT_EQ(engine.scenes().activeScene().name(), SceneNames::MainMenu);
    EXPECT_EQ(Ads_Manager::instance, ads);
    EXPECT_TRUE(ads->InitSucceded);
    EXPECT_TRUE(ads->IsRewardedVideoAvailable());
    EXPECT_EQ(SavedKeys::ConsentAd.get(), 1);
}
