// The rewarded offers end to end on the offline house ads: the reward panel fills, the video
// plays, and the reward runs on the frame after it was reported - or the "no reward" panel
// shows.
#include <gtest/gtest.h>

#include "content/ui/RewardPanels.h"
#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "game/ads/Ads_Manager.h"
#include "game/ads/RewardedVideoAdz.h"
#include "game/core/Reward_Ad_Loading.h"
#include "game/core/SavedKeys.h"
#include "game/core/SceneNames.h"
#include "game/weapons/EGA_LaserNew.h"
#include "game/weapons/WeaponController.h"
#include "kits/ads/HouseAdsScreen.h"
#include "tests/game/ads/AdsTestRig.h"

using namespace bm;
using bm::ads::AdFormat;

namespace {

// The Refs below stay empty until start() has loaded the scene, because its builder fills them in.
// Every gauge, button and counter starts in its unrewarded state, so a later change shows that a
// reward arrived.
class RewardedVideoAdzTest : public test::AdsTestRig {
protected:
    Ref<WeaponController> weapons;
    Ref<EGA_LaserNew> laser;
    Ref<GameObject> bulletFill, missileFill, carMissileFill, menuHero;
    std::vector<Ref<GameObject>> adButtons;

    // A scene with the ad manager, the reward panels and a weapon controller with its gauges
    // (empty, their ad buttons shown). `name` lets a test play in the main menu.
    void start(bool withAds = true, const std::string& name = "Play") {
        // Done on each start, since a test that starts twice drops the SDKs with sdks.reset() in
        // between.
        installSdks();
        // The engine keeps the builder and runs it on loading, so withAds is captured by value; a
        // reference would dangle in a load made after start() had returned.
        const int index = engine.scenes().addToBuild(name, [this, withAds](Scene& s) {
            if (withAds) s.createGameObject("Ads_Manager").addComponent<Ads_Manager>();
            RewardedVideoAdz& flows = content::buildRewardPanels(s, {.gameplay = true});
            GameObject& hero = s.createGameObject("Hero");
            weapons = &hero.addComponent<WeaponController>();
            auto gauge = [&](const char* n) {
                GameObject& g = s.createGameObject(n);
                g.addComponent<Image>().setFillAmount(0.f);
                return Ref<GameObject>(&g);
            };
            // Two buttons for each weapon, numbered from 0: "bulletadbtn" gives bulletadbtn0 and
            // bulletadbtn1. A reward has to hide the whole list, not just its first entry.
            auto offers = [&](const char* n) {
                std::vector<Ref<GameObject>> out;
                for (int i = 0; i < 2; ++i) {
                    out.emplace_back(&s.createGameObject(std::string(n) + std::to_string(i)));
                    adButtons.push_back(out.back());
                }
                return out;
            };
            // The chained assignment hands the controller and the fixture the same object, so the
            // tests read the very gauge that the reward writes.
            weapons->BulletFill = bulletFill = gauge("BulletFill");
            weapons->MissileFill = missileFill = gauge("MissileFill");
            weapons->CarMissilefill = carMissileFill = gauge("CarMissilefill");
            weapons->bulletadbtn = offers("bulletadbtn");
            weapons->missileadbtn = offers("missileadbtn");
            weapons->carmissileadbtn = offers("carmissileadbtn");
            weapons->heavypunch_use = 0;
            weapons->heavypunch_adbtn = &s.createGameObject("heavypunch_adbtn");
            GameObject& beam = s.createGameObject("LaserBeam");
            laser = &beam.addComponent<EGA_LaserNew>();
            laser->laserfill = gauge("laserfill")->getComponent<Image>();
            laser->laser_adbtn = &s.createGameObject("laser_adbtn");
            menuHero = &s.createGameObject("player_hero");
            // The panels are built before the hero and the beam exist, so their targets can be
            // wired only here at the end.
            flows.weaponcontrol = weapons;
            flows.lasers = laser;
        });
        // Loaded by the index just returned, not by name: a test that starts twice registers a
        // second scene under the same name.
        engine.scenes().loadScene(index);
    }
    RewardedVideoAdz& flows() { return *RewardedVideoAdz::Ins; }
    // Needs a start() with ads; without them the scene has no Ads_Manager for this to refer to.
    Ads_Manager& ads() { return *Ads_Manager::instance; }
    ads::HouseAdsSdk& sdk() { return sdks->ads(); }
    // False both when nothing is on the full screen and when the ad there has another format.
    bool showingVideo() {
        auto f = sdk().fullscreen();
        return f && f->format == AdFormat::Rewarded;
    }
    float fill(const Ref<GameObject>& gauge) { return gauge->getComponent<Image>()->fillAmount(); }
    // Reads the object's own flag and not its parents'. An empty Ref counts as hidden.
    bool shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }
    // Two frames are run because the tap is handled on one and the reward follows on the frame
    // after it was reported.
    void closeVideo() {
        engine.input().queueTap(ads::HouseAdsScreen::kCloseButtonName);
        frames(2);
    }
    // The panel's bar (at most 200 frames) and the frame that asks for the video.
    void fillPanel() { frames(205); }
    // A failed ASSERT leaves only this helper, and the calling test carries on with its own
    // checks.
    void watchToTheEnd() {
        ASSERT_TRUE(showingVideo());
        seconds(3.2);  // the test SDK's video runs 3 s
        closeVideo();
    }
};

}  // namespace

// GiveReward is called directly, with no video. Each check runs before and after its call, so the
// change must come from that reward and not from an earlier one in the table.
TEST_F(RewardedVideoAdzTest, EachRewardTypeReachesItsTargetAndAWrongOneGivesNothing) {
    start();
    // Day 3 goes with the 4000 coins expected of DailyDouble, and Carz 2 with the carUsed of 2
    // expected of CarSpawwn.
    SavedKeys::Day.set(3);
    SavedKeys::Carz.set(2);
    struct Case {
        const char* type;
        std::function<bool()> given;
    };
    const Case cases[] = {
        {"Bullets",
         [&] {
             return fill(bulletFill) == 1.f && !shown(weapons->bulletadbtn[0]) &&
                    !shown(weapons->bulletadbtn[1]);
         }},
        {"Missile", [&] { return fill(missileFill) == 1.f && !shown(weapons->missileadbtn[1]); }},
        {"CarMissile", [&] { return fill(carMissileFill) == 1.f && !shown(weapons->carmissileadbtn[0]); }},
        {"Laserr", [&] { return laser->laserfill->fillAmount() == 1.f && !shown(laser->laser_adbtn); }},
        {"HeavyPunch", [&] { return weapons->heavypunch_use == 10 && !shown(weapons->heavypunch_adbtn); }},
        {"DailyDouble", [&] { return SavedKeys::Cash.get() == 4000; }},  // day 3
        {"CarSpawwn", [&] { return weapons->carUsed == 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_FALSE(c.given());
        flows().GiveReward(c.type);
        EXPECT_TRUE(c.given());
    }
    // Letter case, a near miss and nothing at all give nothing.
    const int cash = SavedKeys::Cash.get();
    for (const char* wrong : {"bullets", "DAILYDOUBLE", "Daily_Double", ""}) {
        // The table above left this gauge full, so it is emptied first; otherwise a wrong name
        // that gave nothing would still read 1.
        bulletFill->getComponent<Image>()->setFillAmount(0.f);
        flows().GiveReward(wrong);
        EXPECT_EQ(fill(bulletFill), 0.f) << wrong;
        EXPECT_EQ(SavedKeys::Cash.get(), cash) << wrong;
    }
}

TEST_F(RewardedVideoAdzTest, ATargetThatIsNotInTheSceneIsSkippedWithALogLine) {
    start();
    for (const char* type :
         {"Double_Reward", "Police_Off", "Run", "Gifts", "Mobile_Reward", "CarsUnlock", "skinss"}) {
        SCOPED_TRACE(type);
        // Cleared for each type, so that a line left by the previous one cannot satisfy the check.
        logged.clear();
        flows().GiveReward(type);
        EXPECT_TRUE(loggedContaining("skipped"));
    }
}

// Goes the whole way from the offer through the panel and the video to the payment, then repeats
// only the last report.
TEST_F(RewardedVideoAdzTest, WatchedToTheEndTheCoinsArePaidOnceAndTheCongratulationsShowOnce) {
    start();
    seconds(3.2);  // initialised, the first video loaded
    flows().Reward_loading_simple();
    EXPECT_TRUE(shown(flows().LoadingPanel));
    fillPanel();
    EXPECT_FALSE(shown(flows().LoadingPanel));
    watchToTheEnd();
    EXPECT_EQ(SavedKeys::Cash.get(), RewardedVideoAdz::kCoinsReward);
    EXPECT_TRUE(shown(flows().congrats_panel));
    // The ad manager keeps its last reward: a second report of the same video pays nothing.
    flows().congrats_panel->setActive(false);
    // Raises the report flag by hand with no new video. Two frames give the flows time to react,
    // and the cash must stay at one payment.
    ads().isRewarded = true;
    frames(2);
    EXPECT_EQ(SavedKeys::Cash.get(), RewardedVideoAdz::kCoinsReward);
    EXPECT_FALSE(shown(flows().congrats_panel));
}

// The reward is settled when the offer is taken. Two later writes, one through Reward_GP and one
// straight into rewardType, must not turn the missiles into something else.
TEST_F(RewardedVideoAdzTest, APickupWritingTheTypeDuringTheVideoChangesNothing) {
    start();
    seconds(3.2);
    flows().Buttons_Economy("Missile");
    frames(60);
    flows().Reward_GP("Gifts");  // a pickup touched while the panel fills
    fillPanel();
    flows().rewardType = "Bullets";  // and another while the video plays
    watchToTheEnd();
    EXPECT_EQ(fill(missileFill), 1.f);
    EXPECT_EQ(fill(bulletFill), 0.f);
    // The bullet button still being there confirms, along with the empty gauge, that no Bullets
    // reward ran.
    EXPECT_TRUE(shown(weapons->bulletadbtn[0]));
}

TEST_F(RewardedVideoAdzTest, ClosedEarlyTheVideoGivesNothing) {
    start();
    seconds(3.2);
    flows().Buttons_Economy("Bullets");
    fillPanel();
    ASSERT_TRUE(showingVideo());
    // One second of the three-second video, so closing it now comes before the reward is earned.
    seconds(1);
    closeVideo();
    // A further second would let a late reward show itself.
    seconds(1);
    EXPECT_EQ(fill(bulletFill), 0.f);
    // This panel stands for a video that could not be shown; closing one early brings up neither
    // the panel nor the reward.
    EXPECT_FALSE(shown(flows().noRewardPanel));
}

TEST_F(RewardedVideoAdzTest, NoVideoReadyShowsTheNoRewardPanelAndALaterRetryPays) {
    start();
    flows().Buttons_Economy("Bullets");  // the panel fills before the first video has loaded
    fillPanel();
    EXPECT_FALSE(showingVideo());
    EXPECT_TRUE(shown(flows().noRewardPanel));
    EXPECT_EQ(fill(bulletFill), 0.f);

    engine.input().queueTap("NoRewardPanelOk");
    frames(2);
    EXPECT_FALSE(shown(flows().noRewardPanel));
    // Gives the first video time to load, so the same offer that failed above now succeeds.
    seconds(3);
    flows().Buttons_Economy("Bullets");
    fillPanel();
    watchToTheEnd();
    EXPECT_EQ(fill(bulletFill), 1.f);
}

TEST_F(RewardedVideoAdzTest, OfflineOrWithoutAnAdManagerTheOfferEndsInTheNoRewardPanel) {
    for (bool withAds : {true, false}) {
        SCOPED_TRACE(withAds);
        start(withAds);
        seconds(3.2);
        // Cut only after the 3.2 s in which the other tests get their first video, so with the ad
        // manager present even a loaded video must not be shown offline.
        setOnline(false);
        flows().Buttons_Economy("Bullets");
        fillPanel();
        EXPECT_FALSE(showingVideo());
        EXPECT_TRUE(shown(flows().noRewardPanel));
        EXPECT_EQ(fill(bulletFill), 0.f);
        setOnline(true);
        // The scene goes before the SDKs, so its objects are not left running without them, and
        // the next round builds both afresh.
        engine.scenes().unloadAll();
        sdks.reset();
    }
}

// Takes a second offer while the first is still filling: the bar starts over, and only the later
// offer, Missile, is paid.
TEST_F(RewardedVideoAdzTest, PlayStandsStillWhileThePanelFillsAndTheVideoShowsAndAShowingAgainStartsOver) {
    start();
    seconds(3.2);
    flows().Buttons_Economy("Bullets");
    frames(100);
    auto* panel = flows().LoadingPanel->getComponent<Reward_Ad_Loading>();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
    // The bar gets past half in 100 frames although timeScale is 0, so its progress cannot depend
    // on scaled time.
    EXPECT_GT(panel->loadingSlider->fillAmount(), 0.5f);
    flows().Buttons_Economy("Missile");  // a second offer while it fills
    frames(2);
    // Only two frames after the second offer the bar is below a tenth, where carrying on would
    // have kept it above half.
    EXPECT_LT(panel->loadingSlider->fillAmount(), 0.1f);
    fillPanel();
    ASSERT_TRUE(showingVideo());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
    watchToTheEnd();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    EXPECT_EQ(fill(missileFill), 1.f);
    EXPECT_EQ(fill(bulletFill), 0.f);
}
