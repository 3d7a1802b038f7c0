/*
 * Runs Ads_Manager against the offline ad SDK and checks what the player sees, what is reported
 * and when rewards arrive. A test starts the scene, lets the 1 s initialisation and 2 s loads
 * pass, makes calls on the manager, then reads the SDK's state, the trace records and the log.
 * Frames move the SDK's delays, but the UTC clock stands still unless a test moves it, so waits
 * measured in wall time are stepped by hand.
 */
#include <gtest/gtest.h>

#include "game/ads/Ads_Manager.h"
#include "game/core/SavedKeys.h"
#include "kits/ads/HouseAdsScreen.h"
#include "tests/game/ads/AdsTestRig.h"

using namespace bm;
using bm::ads::AdFormat;
using bm::ads::AdViewPosition;

namespace {

class AdsManagerTest : public test::AdsTestRig {
protected:
    int firstRewards = 0, secondRewards = 0;

    // The SDKs go in before the scene, since the manager talks to them as soon as the scene is
    // loaded.
    void start(const nlohmann::json& settings = test::quickSdkSettings()) {
        installSdks(settings);
        loadScene([](Scene& s) { s.createGameObject("Ads_Manager").addComponent<Ads_Manager>(); });
    }
    Ads_Manager& ads() { return *Ads_Manager::instance; }
    ads::HouseAdsSdk& sdk() { return sdks->ads(); }
    // Past the 1 s initialisation and the 2 s the first loads take.
    void initialisedAndLoaded() {
        seconds(3.2);
        // A failed ASSERT leaves only this helper, and the calling test carries on after it.
        ASSERT_TRUE(ads().InitSucceded);
        ASSERT_TRUE(sdk().isAdReady(AdFormat::Interstitial, ads().InterID));
    }
    std::optional<AdFormat> showing() {
        auto f = sdk().fullscreen();
        return f ? std::optional(f->format) : std::nullopt;
    }
    // The tap is only queued, so a frame has to run before the ad reacts to it. The ad's close
    // delay must have passed first.
    void pressClose() {
        engine.input().queueTap(ads::HouseAdsScreen::kCloseButtonName);
        frames(1);
    }
    // Pause and resume follow each other without a frame between them. Callers run one frame
    // afterwards before looking at the screen.
    void comeBackToForeground() {
        engine.notifyPause(true);
        engine.notifyPause(false);
    }
    // Frame of the first notification record of that name.
    long long notificationFrame(const std::string& name) {
        auto found = recordsOf("ad", "notification", name);
        // -1 stands for no such notification, so callers check for it before doing arithmetic with
        // the frame number.
        return found.empty() ? -1 : found[0]["frame"].get<long long>();
    }
};

}  // namespace

TEST_F(AdsManagerTest, CallsBeforeInitialisationAreIgnoredAndNotRetried) {
    start();
    int rewards = 0;
    ads().ShowBanner(AdViewPosition::TopLeft);
    ads().ShowRectBanner(AdViewPosition::BottomLeft);
    ads().showInterstitial();
    ads().ShowRewardedVideo([&] { ++rewards; });
    ads().ShowAppOpen();
    EXPECT_FALSE(ads().IsRewardedVideoAvailable());

    // Longer than the 3 s of initialisation and loading, so a call that had been kept for later
    // would have shown its ad by now.
    seconds(5);
    EXPECT_TRUE(ads().InitSucceded);
    EXPECT_TRUE(sdk().visibleViews().empty());
    EXPECT_FALSE(showing());
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(count("AD Inter Called") + count("AD Rewarded Called") + count("AD OPEN Called"), 0u);
    const auto calls = recordsOf("ad");
    // More ad records may follow once the SDK is up, so only the first five, one for each show
    // call above, are checked as ignored.
    ASSERT_GE(calls.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(calls[i].value("ignored", false), true) << calls[i].dump();
    EXPECT_EQ(calls[0]["call"], "ShowBanner");
    EXPECT_EQ(calls[0]["args"], nlohmann::json::array({"TopLeft"}));
    EXPECT_TRUE(ads().IsRewardedVideoAvailable());
}

TEST_F(AdsManagerTest, BannerAndRectangleFollowTheirCalls) {
    start();
    initialisedAndLoaded();
    ads().ShowBanner(AdViewPosition::TopLeft);
    ads().ShowRectBanner(AdViewPosition::BottomLeft);
    // The views load on request, which takes 2 s, so they are not visible straight after the
    // calls.
    seconds(2.1);
    auto views = sdk().visibleViews();
    ASSERT_EQ(views.size(), 2u);
    // The order of the views is not relied on: each is recognised by its format.
    for (const auto& v : views) {
        if (v.format == AdFormat::Banner) {
            EXPECT_EQ(v.adUnit, ads().BannerID);
            EXPECT_EQ(v.position, AdViewPosition::TopLeft);
            EXPECT_EQ(v.size.x, 300.f);
        } else {
            EXPECT_EQ(v.adUnit, ads().RectBannerID);
            EXPECT_EQ(v.position, AdViewPosition::BottomLeft);
        }
    }
    ads().HideBanner();
    ads().HideRectBanner();
    EXPECT_TRUE(sdk().visibleViews().empty());
}

TEST_F(AdsManagerTest, AppOpenOnReturnNeedsThirtySecondsOfQuietSinceTheInterstitial) {
    start();
    initialisedAndLoaded();
    ads().showInterstitial();
    EXPECT_EQ(showing(), AdFormat::Interstitial);
    seconds(1.1);
    pressClose();
    ASSERT_FALSE(showing());

    // Only the wall clock moves here. 20 s is short of the 30 s of quiet, so the return shows
    // nothing.
    utc += 20;
    comeBackToForeground();
    frames(1);
    EXPECT_FALSE(showing()) << "20 s after the interstitial";
    EXPECT_EQ(count("AD OPEN Called"), 0u);

    // 20 + 11 = 31 s since the interstitial. The refused return at 20 s did not restart the wait,
    // otherwise only 11 s would count here.
    utc += 11;
    comeBackToForeground();
    frames(1);
    EXPECT_EQ(showing(), AdFormat::AppOpen) << "31 s after the interstitial";
    pressClose();
    seconds(2.1);  // the next app-open ad has loaded

    utc += 10;
    comeBackToForeground();
    frames(1);
    EXPECT_FALSE(showing()) << "10 s after the last app-open check";
    EXPECT_EQ(count("AD OPEN Called"), 1u);
    // The ad is loaded, so the refusal above comes from the quiet time and not from an empty
    // stock.
    EXPECT_TRUE(sdk().isAdReady(AdFormat::AppOpen, ads().AppOpenID));
}

TEST_F(AdsManagerTest, RewardedWithNothingLoadedGivesNothingAndTheLaterRequestDeliversOnTheFrameAfter) {
    start();
    seconds(1.1);  // initialised, the first rewarded video still loading
    ASSERT_TRUE(ads().InitSucceded);
    ads().ShowRewardedVideo([&] { ++firstRewards; });
    frames(1);
    EXPECT_FALSE(showing());

    // About 3.1 s after the start, just past the 1 s initialisation plus the 2 s load.
    seconds(2.0);
    ASSERT_TRUE(ads().IsRewardedVideoAvailable());
    long long rewardFrame = -1;
    ads().ShowRewardedVideo([&] {
        ++secondRewards;
        // Noted inside the callback, so it is the frame in which the reward really ran.
        rewardFrame = engine.clock().frameCount();
    });
    EXPECT_EQ(showing(), AdFormat::Rewarded);
    seconds(3.2);  // watched to the end
    pressClose();
    seconds(1);

    // The callback of the request that found no ad is dropped: it does not run when a later video
    // pays out.
    EXPECT_EQ(firstRewards, 0);
    EXPECT_EQ(secondRewards, 1);
    const long long notified = notificationFrame("RewardReceived");
    ASSERT_GE(notified, 0);
    EXPECT_EQ(rewardFrame, notified + 1) << "the reward runs on the frame after its notification";
}

TEST_F(AdsManagerTest, TwoRewardedVideosInARowEachDeliverTheirOwnRewardOnce) {
    start();
    initialisedAndLoaded();
    // Each callback holds a pointer to its own counter, so a reward handed to the wrong request
    // would show as 0 and 2 instead of 1 and 1.
    for (int* counter : {&firstRewards, &secondRewards}) {
        ASSERT_TRUE(ads().IsRewardedVideoAvailable());
        ads().ShowRewardedVideo([counter] { ++*counter; });
        seconds(3.2);
        pressClose();
        seconds(2.2);  // the hidden notification asked for the next one
    }
    // Leaves time for a late second delivery, which would push a counter past 1.
    seconds(2);
    EXPECT_EQ(firstRewards, 1);
    EXPECT_EQ(secondRewards, 1);
}

TEST_F(AdsManagerTest, ClosingARewardedVideoEarlyGivesNoReward) {
    start();
    initialisedAndLoaded();
    ads().ShowRewardedVideo([&] { ++firstRewards; });
    // Well short of the 3 s video, so the close comes before the reward is earned.
    seconds(1.0);
    pressClose();
    seconds(5);
    EXPECT_EQ(firstRewards, 0);
    EXPECT_FALSE(showing());
    EXPECT_TRUE(ads().IsRewardedVideoAvailable()) << "the next one was loaded after the early close";
}

TEST_F(AdsManagerTest, EveryPaidImpressionIsReportedToAnalyticsAndAttributionOnTheMainThread) {
    start();
    initialisedAndLoaded();
    ads().showInterstitial();
    frames(2);

    std::vector<nlohmann::ordered_json> impressions, attributions;
    // The file holds the records of both SDKs. Whatever is not analytics lands in the second list,
    // so a stray record would break its count of one.
    for (const auto& r : fileRecords()) (r["type"] == "analytics" ? impressions : attributions).push_back(r);
    ASSERT_EQ(impressions.size(), 1u);
    // Comparing the dumped text of ordered JSON checks the order of the keys and the number format
    // as well as the values.
    EXPECT_EQ(impressions[0].dump(), nlohmann::ordered_json({{"type", "analytics"},
                                                             {"name", "ad_impression"},
                                                             {"params",
                                                              {{"ad_platform", "HouseAds"},
                                                               {"ad_source", "House"},
                                                               {"ad_unit_name", ads().InterID},
                                                               {"ad_format", "INTER"},
                                                               {"value", 0.004},
                                                               {"currency", "USD"}}}})
                                         .dump());
    ASSERT_EQ(attributions.size(), 1u);
    EXPECT_EQ(attributions[0].dump(),
              nlohmann::ordered_json({{"type", "attribution"},
                                      {"network", "House"},
                                      {"mediation", "HouseAds"},
                                      {"revenue", 0.004},
                                      {"currency", "USD"},
                                      {"params", {{"ad_unit", ads().InterID}, {"ad_type", "INTER"}}}})
                  .dump());
    ASSERT_FALSE(recordThreads.empty());
    // Each entry is the thread on which a record was traced, so one report made from an SDK thread
    // would fail here.
    for (auto id : recordThreads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(AdsManagerTest, NotificationsFromTheSdkThreadArriveInTheOrderSent) {
    start();
    initialisedAndLoaded();
    ads().ShowBanner(AdViewPosition::TopLeft);
    ads().ShowRectBanner(AdViewPosition::BottomLeft);
    seconds(2.1);  // both load in the same frame and pay at once
    ads().showInterstitial();
    seconds(1.1);
    pressClose();
    frames(2);
    std::vector<std::string> seen;
    for (const auto& r : recordsOf("ad"))
        if (r.contains("notification")) {
            std::string line = r["notification"];
            // The ad's details are the second argument. A notification with fewer arguments, such
            // as SdkInitialized, is listed by name alone.
            if (r["args"].size() > 1) line += " " + r["args"][1]["format"].get<std::string>();
            seen.push_back(line);
        }
    // The banner pays before the rectangle because it was requested first, although both load in
    // the same frame.
    EXPECT_EQ(seen, (std::vector<std::string>{"SdkInitialized", "RevenuePaid BANNER", "RevenuePaid MREC",
                                              "RevenuePaid INTER", "InterstitialHidden INTER"}));
}

TEST_F(AdsManagerTest, OneManagerPerProcessKeptAcrossSceneLoads) {
    start();
    Ads_Manager* first = Ads_Manager::instance;
    initialisedAndLoaded();
    // The second scene brings a manager of its own, which has to give way to the one already
    // running.
    loadScene([](Scene& s) { s.createGameObject("Ads_Manager").addComponent<Ads_Manager>(); });
    frames(2);
    EXPECT_EQ(Ads_Manager::instance, first);
    EXPECT_EQ(findObjectsOfType<Ads_Manager>().size(), 1u);
    EXPECT_TRUE(Ads_Manager::instance->InitSucceded);
    // Still one after two scenes: the newcomer went away without initialising the SDK again.
    EXPECT_EQ(count("InitCalled"), 1u);
    // Shows at once, so the interstitial loaded in the first scene is still there.
    ads().showInterstitial();
    EXPECT_EQ(showing(), AdFormat::Interstitial);
}

TEST_F(AdsManagerTest, TheSdkHearsTheRecordedConsentNotABlanketYes) {
    // Stored before the scene loads, because the manager passes the recorded answer on while it
    // starts.
    SavedKeys::ConsentAd.set(0);
    start();
    EXPECT_FALSE(sdk().hasUserConsent());
    ads().SetConsent(true);  // the consent screen's accept button
    EXPECT_TRUE(sdk().hasUserConsent());
}

TEST_F(AdsManagerTest, AWithdrawnConsentReachesTheSdk) {
    SavedKeys::ConsentAd.set(1);
    start();
    // No frame has run yet, so the recorded yes reached the SDK during the scene load itself.
    EXPECT_TRUE(sdk().hasUserConsent());
    ads().SetConsent(false);
    EXPECT_FALSE(sdk().hasUserConsent());
}
