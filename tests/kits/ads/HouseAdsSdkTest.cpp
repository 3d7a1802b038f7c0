/*
 * Tests the house ad SDK without an engine or a screen, moving its clock by hand. A test calls
 * make(), which builds the SDK and a log listening to it, then usually initialised(), and after
 * that advances the clock past each delay and compares the log with the expected lines. Most
 * checks come in pairs, just before and just after a delay, which pins down its length. Calls such
 * as closeFullscreen() change the state at once, but their notifications are read only after a
 * further small advance.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "kits/ads/HouseAdsSdk.h"
#include "tests/kits/ads/AdNotificationLog.h"

using namespace bm;
using namespace bm::ads;
using Lines = std::vector<std::string>;

namespace {

// The delays all differ (1, 2, 3 and 5 s), so a mix-up between them would show. The revenues
// differ too, so a line in the log tells which format paid.
HouseAdsSettings quick() {
    HouseAdsSettings s;
    s.initDelay = 1.0;
    s.loadLatency = 2.0;
    s.interstitialCloseDelay = 3.0;
    s.rewardedLength = 5.0;
    s.revenue[static_cast<int>(AdFormat::Interstitial)] = 0.004;
    s.revenue[static_cast<int>(AdFormat::Rewarded)] = 0.009;
    s.revenue[static_cast<int>(AdFormat::Banner)] = 0.0002;
    return s;
}

struct HouseAdsSdkTest : testing::Test {
    std::shared_ptr<sdk::SdkClock> clock = std::make_shared<sdk::SdkClock>();
    // Read through the lambda given to the SDK. Atomic, so that a read on the SDK's thread does
    // not race with a test changing it.
    std::atomic<bool> online{true};
    std::unique_ptr<HouseAdsSdk> sdk;
    std::unique_ptr<test::AdNotificationLog> heard;

    // The log subscribes before any test calls initializeSdk(), so it also hears how
    // initialisation ended.
    void make(HouseAdsSettings settings = quick(), std::string key = "key") {
        sdk = std::make_unique<HouseAdsSdk>(settings, clock, [this] { return online.load(); });
        heard = std::make_unique<test::AdNotificationLog>(*sdk);
        sdk->setSdkKey(key);
    }
    // Advances by exactly initDelay, so reaching the delay must already count as done. Clearing
    // the log drops "init ok", and tests then list only their own lines.
    void initialised() {
        sdk->initializeSdk();
        clock->advance(sdk->settings().initDelay);
        ASSERT_TRUE(sdk->isInitialized());
        heard->clear();
    }
    // The log goes first, so its subscriptions end while the SDK they belong to still exists.
    void TearDown() override {
        heard.reset();
        sdk.reset();
    }
};

}  // namespace

TEST_F(HouseAdsSdkTest, InitialisationEndsAfterItsDelayOnTheSdkThread) {
    make();
    sdk->initializeSdk();
    clock->advance(0.9);
    EXPECT_FALSE(sdk->isInitialized());
    EXPECT_TRUE(heard->lines().empty());
    // 0.9 + 0.2 = 1.1 s, past the delay of 1.0 s. The log is read straight after, so advance() has
    // to have delivered the notification by the time it returns.
    clock->advance(0.2);
    EXPECT_TRUE(sdk->isInitialized());
    EXPECT_EQ(heard->lines(), (Lines{"init ok"}));
    EXPECT_TRUE(heard->allFromOtherThreads());
}

TEST_F(HouseAdsSdkTest, FailedInitialisationIsReportedAndLeavesEveryCallIgnored) {
    HouseAdsSettings failing = quick();
    failing.initFails = true;
    struct Case {
        const char* name;
        HouseAdsSettings settings;
        std::string key;
    };
    for (const Case& c : {Case{"initFails", failing, "key"}, Case{"no SDK key", quick(), ""}}) {
        SCOPED_TRACE(c.name);
        make(c.settings, c.key);
        sdk->initializeSdk();
        clock->advance(1.0);
        ASSERT_EQ(heard->lines().size(), 1u);
        // rfind with position 0 tests for a prefix; the reason after it is left open.
        EXPECT_EQ(heard->lines()[0].rfind("init failed: ", 0), 0u);
        sdk->loadAd(AdFormat::Interstitial, "i");
        clock->advance(2.0);
        EXPECT_FALSE(sdk->isAdReady(AdFormat::Interstitial, "i"));
    }
}

TEST_F(HouseAdsSdkTest, ALoadFillsAfterItsLatencyUnlessOfflineOrUnfilled) {
    struct Case {
        const char* name;
        double fillRate;
        bool online;
        bool fills;
    };
    for (const Case& c : {Case{"filled", 1.0, true, true}, Case{"no fill", 0.0, true, false},
                          Case{"offline", 1.0, false, false}}) {
        SCOPED_TRACE(c.name);
        HouseAdsSettings s = quick();
        s.fillRate = c.fillRate;
        make(s);
        // Set before initialisation, which must succeed offline as well: initialised() asserts it.
        // Only the loads are meant to fail.
        online = c.online;
        initialised();
        for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen})
            sdk->loadAd(f, "u");
        clock->advance(1.9);
        EXPECT_FALSE(sdk->isAdReady(AdFormat::Interstitial, "u"));
        clock->advance(0.2);
        for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen})
            EXPECT_EQ(sdk->isAdReady(f, "u"), c.fills) << formatLabel(f);
        // Readiness belongs to one unit id, not to the whole format.
        EXPECT_FALSE(sdk->isAdReady(AdFormat::Interstitial, "another unit"));
    }
}

TEST_F(HouseAdsSdkTest, FillRateIsTheShareOfLoadsThatFill) {
    HouseAdsSettings s = quick();
    s.fillRate = 0.3;
    make(s);
    initialised();
    int filled = 0;
    for (int i = 0; i < 200; ++i) {
        sdk->loadAd(AdFormat::Interstitial, "u");
        clock->advance(2.0);
        if (sdk->isAdReady(AdFormat::Interstitial, "u")) {
            ++filled;
            // Showing uses the ad up and closing frees the screen. Otherwise a ready ad would be
            // left over and counted again in the next round.
            sdk->showAd(AdFormat::Interstitial, "u");
            clock->advance(3.0);
            ASSERT_TRUE(sdk->closeFullscreen());
        }
    }
    // 200 loads at 0.3 should fill about 60 times, with a standard deviation of about 6.5. The
    // accepted 36 to 84 leaves nearly four deviations on either side.
    EXPECT_GT(filled, 35);
    EXPECT_LT(filled, 85);
}

TEST_F(HouseAdsSdkTest, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    make();
    initialised();
    sdk->loadAd(AdFormat::Rewarded, "r");
    clock->advance(2.0);
    sdk->showAd(AdFormat::Rewarded, "r");
    EXPECT_FALSE(sdk->isAdReady(AdFormat::Rewarded, "r")) << "a shown ad is used up";
    clock->advance(4.9);
    // Revenue is reported for the showing itself, well before the reward at 5.0 s.
    EXPECT_EQ(heard->lines(), (Lines{"revenue REWARDED r 0.009"}));
    clock->advance(0.2);
    ASSERT_TRUE(sdk->fullscreen());
    EXPECT_TRUE(sdk->fullscreen()->rewardEarned);
    EXPECT_TRUE(sdk->closeFullscreen());
    clock->advance(0.016);
    EXPECT_EQ(heard->lines(), (Lines{"revenue REWARDED r 0.009", "reward r", "hidden REWARDED r"}));

    // Closed early: hidden, never paid, also not once the length has passed.
    heard->clear();
    sdk->loadAd(AdFormat::Rewarded, "r");
    clock->advance(2.0);
    sdk->showAd(AdFormat::Rewarded, "r");
    clock->advance(2.0);
    EXPECT_TRUE(sdk->closeFullscreen());
    // Runs far past the 5.0 s length, so a reward timer still going after the early close would
    // add a "reward r" line.
    clock->advance(10.0);
    EXPECT_EQ(heard->lines(), (Lines{"revenue REWARDED r 0.009", "hidden REWARDED r"}));
    EXPECT_FALSE(sdk->fullscreen());
}

TEST_F(HouseAdsSdkTest, InterstitialClosesOnlyOnceItsCloseButtonHasAppeared) {
    make();
    initialised();
    sdk->loadAd(AdFormat::Interstitial, "i");
    clock->advance(2.0);
    sdk->showAd(AdFormat::Interstitial, "i");
    sdk->showAd(AdFormat::Interstitial, "i");  // one at a time
    clock->advance(2.5);
    EXPECT_FALSE(sdk->closeFullscreen());
    EXPECT_TRUE(sdk->fullscreen());
    clock->advance(0.6);
    EXPECT_TRUE(sdk->closeFullscreen());
    clock->advance(0.016);
    // A single revenue line shows that the second showAd() had no effect.
    EXPECT_EQ(heard->lines(), (Lines{"revenue INTER i 0.004", "hidden INTER i"}));
}

TEST_F(HouseAdsSdkTest, BannerShowsOnceLoadedAndEachShowingIsAnImpression) {
    make();
    initialised();
    sdk->createBanner("b", AdViewPosition::TopLeft);
    sdk->setBannerExtraParameter("b", "adaptive_banner", "true");
    // Asked for while the ad is still loading; the view has to remember this and appear once the
    // 2.0 s have passed.
    sdk->showBanner("b");
    sdk->setBannerWidth("b", 300);
    clock->advance(1.0);
    EXPECT_TRUE(sdk->visibleViews().empty()) << "still loading";
    clock->advance(1.1);
    ASSERT_EQ(sdk->visibleViews().size(), 1u);
    EXPECT_EQ(sdk->visibleViews()[0].size, Vec2(300, HouseAdsSdk::kBannerHeight));
    sdk->hideBanner("b");
    EXPECT_TRUE(sdk->visibleViews().empty());
    sdk->createBanner("b", AdViewPosition::BottomRight);  // an existing view moves, keeps its ad
    // Visible again with no time advanced, so the second createBanner() did not start a new load.
    sdk->showBanner("b");
    ASSERT_EQ(sdk->visibleViews().size(), 1u);
    EXPECT_EQ(sdk->visibleViews()[0].position, AdViewPosition::BottomRight);
    clock->advance(0.016);
    EXPECT_EQ(heard->lines(), (Lines{"revenue BANNER b 0.0002", "revenue BANNER b 0.0002"}));
}
