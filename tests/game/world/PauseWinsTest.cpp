// Pause wins: behind the pause and failure panels the open world stands still whatever
// gameplay writes (the air's slow motion, a jump), the ad-loading overlay fills its bar at time
// scale 0, and only the panel's closing lifts the pause.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "game/core/Ad_Loading.h"
#include "game/player/ThirdPersonCharacter.h"
#include "kits/vehicles/ControlManager.h"
#include "tests/game/world/OpenWorldFixture.h"
#include "tests/support/UiScene.h"

using namespace bm;
using OpenWorldPause = bm::test::OpenWorldFixture;

namespace {

constexpr double kDt = 1.0 / 60.0;

}  // namespace

TEST_F(OpenWorldPause, InMidAirThePausePanelHoldsTheGameStillThroughTheOverlayAndAJump) {
    enter(true);
    seconds(3);  // the ad SDK is up
    vehicles::ControlManager::instance()->controlMode = vehicles::ControlMode::Touch;
    auto* hero = gm().Hero_Player->getComponent<ThirdPersonCharacter>();
    engine->input().namedButtonEvent("Jump", true);
    seconds(kDt);
    engine->input().namedButtonEvent("Jump", false);
    seconds(0.2);
    ASSERT_FALSE(hero->m_IsGrounded);
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.8f);

    ASSERT_TRUE(ui::press("Paused"));
    seconds(kDt);
    auto* overlay = gm().Ad_loading->getComponent<Ad_Loading>();
    ASSERT_TRUE(gm().Ad_loading->activeSelf());
    const float countdown = gm().startTime;
    const Vec3 where = hero->transform().position();
    for (int frame = 0; frame < 240; ++frame) {
        if (frame == 100) {
            EXPECT_NEAR(overlay->loadingSlider->fillAmount(), 0.5f, 0.02f);  // a bar that counts frames
            engine->input().namedButtonEvent("Jump", true);                  // a press under the panel
        }
        if (frame == 101) engine->input().namedButtonEvent("Jump", false);
        seconds(kDt);
        ASSERT_FLOAT_EQ(Time::timeScale(), 0.f) << "frame " << frame;
    }
    EXPECT_FALSE(gm().Ad_loading->activeSelf());  // filled, the interstitial shown
    EXPECT_TRUE(overlay->fillcomplete);
    EXPECT_FLOAT_EQ(gm().startTime, countdown);
    EXPECT_EQ(hero->transform().position(), where);

    gm().Resume();
    seconds(kDt);
    EXPECT_GT(Time::timeScale(), 0.f);
    seconds(0.5);
    EXPECT_LT(gm().startTime, countdown);
}

TEST_F(OpenWorldPause, BehindTheFailurePanelTheGameStandsStillWithOrWithoutAnAdManager) {
    for (bool ads : {false, true}) {
        SCOPED_TRACE(ads);
        enter(ads);
        seconds(3);
        gm().failing();
        const float countdown = gm().startTime;
        for (int frame = 0; frame < 240; ++frame) {
            seconds(kDt);
            ASSERT_FLOAT_EQ(Time::timeScale(), 0.f) << "frame " << frame;
        }
        EXPECT_FLOAT_EQ(gm().startTime, countdown);
    }
}
