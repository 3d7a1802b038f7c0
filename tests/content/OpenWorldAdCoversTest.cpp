// The two fire buttons a rewarded video gives back in the open world, on the house ads: once
// the heavy punch's ten punches are used, and after each car summon, an AD badge covers the
// button, so neither its tap nor its key reaches it. The badge (tapped, or the covered button's
// key) offers the video; watched to its end the power is back, closed early or offline the
// button stays covered.
#include <gtest/gtest.h>

#include "engine/input/RawInput.h"
#include "game/ads/RewardedVideoAdz.h"
#include "game/weapons/WeaponController.h"
#include "kits/touch/Input.h"
#include "kits/vehicles/ControlManager.h"
#include "tests/game/world/OpenWorldFixture.h"

using namespace bm;

namespace {

constexpr double kDt = 1.0 / 60.0;

struct OpenWorldAdCovers : test::OpenWorldFixture {
    WeaponController& weapons() { return *WeaponController::ins; }
    RewardedVideoAdz& offers() { return *RewardedVideoAdz::Ins; }
    bool shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
    bool videoShowing() { return houseAds.videoShowing(); }
    // Up, a video loaded, the hero standing on the touch controls.
    void start() {
        enterWithHouseAds();
        seconds(3.5);
        vehicles::ControlManager::instance()->controlMode = vehicles::ControlMode::Touch;
    }
    void key(Key k) {
        engine->input().keyEvent(k, true);
        seconds(kDt);
        engine->input().keyEvent(k, false);
        seconds(kDt);
    }
    // From the offer taken: the panel's bar, then the video, left after `watched` seconds.
    void sitThroughTheOffer(double watched) {
        ASSERT_TRUE(shown(offers().LoadingPanel));
        seconds(205 * kDt);
        ASSERT_FALSE(shown(offers().LoadingPanel));
        ASSERT_TRUE(videoShowing());
        seconds(watched);
        engine->input().queueTap(test::TestHouseAds::kClose);
        seconds(2 * kDt);
        ASSERT_FALSE(videoShowing());
    }
};

}  // namespace

TEST_F(OpenWorldAdCovers, TheLastHeavyPunchCoversItsButtonUntilAWatchedVideoGivesTenBack) {
    start();
    weapons().heavypunch_use = 1;
    key(Key::Num1);
    EXPECT_EQ(weapons().heavypunch_use, 0);
    ASSERT_TRUE(shown(weapons().heavypunch_adbtn));
    seconds(1);  // the punch is over

    // Covered, the button's key punches no more: it takes the offer, and a video closed
    // early gives nothing.
    engine->input().keyEvent(Key::Num1, true);
    seconds(kDt);
    EXPECT_FALSE(touch::Input::getButton("Punch"));
    engine->input().keyEvent(Key::Num1, false);
    seconds(kDt);
    EXPECT_EQ(offers().rewardType, "HeavyPunch");
    sitThroughTheOffer(1);
    seconds(0.2);
    EXPECT_EQ(weapons().heavypunch_use, 0);
    EXPECT_TRUE(shown(weapons().heavypunch_adbtn));

    // The badge tapped and the video watched to its end: ten punches, the button bare again.
    engine->input().queueTap("heavypunch_adbtn");
    seconds(2 * kDt);
    sitThroughTheOffer(3.2);
    seconds(2 * kDt);
    EXPECT_EQ(weapons().heavypunch_use, 10);
    EXPECT_FALSE(shown(weapons().heavypunch_adbtn));
    seconds(0.5);
    key(Key::Num1);
    EXPECT_EQ(weapons().heavypunch_use, 9);
}

TEST_F(OpenWorldAdCovers, EachCarSummonCoversItsButtonUntilAWatchedVideo) {
    start();
    // Looking down at the street before him, so the summon has a place.
    weapons().myHit = true;
    weapons().myHitPoint = gm().Hero_Player->transform().position() + Vec3(0.f, 0.f, 6.f);
    weapons().carspawned();
    seconds(1.5);
    ASSERT_TRUE(weapons().tempcar);
    const GameObject* first = weapons().tempcar.get();
    ASSERT_TRUE(shown(weapons().carsspawn_adbtn));

    // Offline the badge's offer ends on the "no reward" panel; the button stays covered.
    Application::overrideInternetReachable(false);
    engine->input().queueTap("carsspawn_adbtn");
    seconds(2 * kDt);
    ASSERT_TRUE(shown(offers().LoadingPanel));
    seconds(205 * kDt);
    EXPECT_FALSE(videoShowing());
    ASSERT_TRUE(shown(offers().noRewardPanel));
    engine->input().queueTap("NoRewardPanelOk");
    seconds(2 * kDt);
    EXPECT_TRUE(shown(weapons().carsspawn_adbtn));
    EXPECT_EQ(weapons().carUsed, 0);

    // Online again, the summon's key takes the offer; watched, the summon is back.
    Application::overrideInternetReachable(true);
    key(Key::Num0);
    EXPECT_EQ(weapons().tempcar.get(), first) << "the covered key summoned nothing";
    EXPECT_EQ(offers().rewardType, "CarSpawwn");
    sitThroughTheOffer(3.2);
    seconds(2 * kDt);
    EXPECT_EQ(weapons().carUsed, 2);
    EXPECT_FALSE(shown(weapons().carsspawn_adbtn));
}
