/*
 * Puts Ads_Manager in front of failing SDKs and checks that the game keeps running. Most tests
 * build a scene holding the manager and a frame-counting Ticker, make the same round of ad calls,
 * then compare the log with the expected error lines and the Ticker with the frames run. SDKs have
 * to be installed before startScene, because the scene goes live at once and the manager starts in
 * it.
 */
#include <gtest/gtest.h>

#include "game/ads/Ads_Manager.h"
#include "tests/game/ads/AdsTestRig.h"

using namespace bm;
using bm::ads::AdFormat;
using bm::ads::AdViewPosition;

namespace {

// Stands in for the rest of the game: it must keep running whatever the SDKs do.
struct Ticker : Behaviour {
    int frames = 0;
    void update() override { ++frames; }
};

// A native SDK bridge gone bad: it initialises, then every call throws.
class ThrowingMediation final : public ads::AdMediation {
public:
    std::string mediationPlatformName() const override { return "Broken"; }
    void setHasUserConsent(bool) override { fail(); }
    void setSdkKey(const std::string&) override {}
    void setTestDeviceAdvertisingIdentifiers(const std::vector<std::string>&) override {}
    // Reports success from inside the call, with no delay, so the manager is initialised after a
    // single frame and the throwing calls below are really reached.
    void initializeSdk() override { sdkInitialized.emit({true, {}}); }
    bool isInitialized() const override { return true; }
    void loadAd(AdFormat, const std::string&) override { fail(); }
    bool isAdReady(AdFormat, const std::string&) const override { fail(); }
    void showAd(AdFormat, const std::string&) override { fail(); }
    void createBanner(const std::string&, AdViewPosition) override { fail(); }
    void setBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {
        fail();
    }
    void showBanner(const std::string&) override { fail(); }
    void setBannerWidth(const std::string&, float) override { fail(); }
    void hideBanner(const std::string&) override { fail(); }
    void createMRec(const std::string&, AdViewPosition) override { fail(); }
    void showMRec(const std::string&) override { fail(); }
    void hideMRec(const std::string&) override { fail(); }

private:
    // Being noreturn lets isAdReady, which must yield a bool, consist of this call alone.
    [[noreturn]] static void fail() { throw std::runtime_error("native bridge crashed"); }
};

class AdsManagerFailureTest : public test::AdsTestRig {
protected:
    Ticker* ticker = nullptr;
    void startScene() {
        loadScene([this](Scene& s) {
            s.createGameObject("Ads_Manager").addComponent<Ads_Manager>();
            ticker = &s.createGameObject("Game").addComponent<Ticker>();
        });
    }
    Ads_Manager& ads() { return *Ads_Manager::instance; }
    // The reward callback fails the test if it runs, and the last line expects no rewarded video,
    // so this round only suits setups where no ad can be shown.
    void callEverything() {
        ads().ShowBanner(AdViewPosition::TopLeft);
        ads().HideBanner();
        ads().ShowRectBanner(AdViewPosition::BottomLeft);
        ads().HideRectBanner();
        ads().showInterstitial();
        ads().ShowRewardedVideo([] { FAIL() << "no reward without an ad"; });
        ads().ShowAppOpen();
        EXPECT_FALSE(ads().IsRewardedVideoAvailable());
    }
    // Counts log lines, so a line that holds the text twice still counts once.
    size_t errorsContaining(const std::string& part) const {
        return std::count_if(logged.begin(), logged.end(),
                             [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
};

}  // namespace

TEST_F(AdsManagerFailureTest, AnSdkThatFailsToInitialiseLeavesTheGamePlayingWithoutAds) {
    nlohmann::json settings = test::quickSdkSettings();
    settings["adSdk"]["initFails"] = true;
    installSdks(settings);
    startScene();
    seconds(5);
    EXPECT_FALSE(ads().InitSucceded);
    EXPECT_EQ(errorsContaining("did not initialise"), 1u);
    callEverything();
    seconds(1);
    EXPECT_FALSE(sdks->ads().fullscreen());
    EXPECT_TRUE(sdks->ads().visibleViews().empty());
    // 5 s and 1 s at 60 frames per second make 300 + 60 = 360 updates, so no frame was lost to the
    // failed SDK.
    EXPECT_EQ(ticker->frames, 360);
}

TEST_F(AdsManagerFailureTest, AThrowingSdkIsLoggedOncePerCallAndPlayGoesOn) {
    installSdks();
    // Installed after the offline SDKs and before the scene, so this is the bridge the manager
    // meets when it starts.
    const auto throwing = ads::AdMediation::install(std::make_shared<ThrowingMediation>());
    startScene();
    frames(1);
    ASSERT_TRUE(ads().InitSucceded);
    callEverything();
    callEverything();
    frames(10);
    // Two rounds of calls were made, yet one line per name is expected: a repeated failure of the
    // same call is not logged again. The colon ends the name, so a longer call name cannot match.
    for (const char* call : {"setHasUserConsent", "loadAd", "ShowBanner", "showInterstitial",
                             "ShowRewardedVideo", "ShowAppOpen", "IsRewardedVideoAvailable"})
        EXPECT_EQ(errorsContaining(std::string("the SDK failed in ") + call + ":"), 1u) << call;
    EXPECT_EQ(ticker->frames, 11);
}

TEST_F(AdsManagerFailureTest, WithoutAnSdkEveryCallIsSkipped) {
    startScene();  // nothing installed
    callEverything();
    seconds(1);
    EXPECT_FALSE(ads().InitSucceded);
    // One line covers all eight calls of the round, not one line each.
    EXPECT_EQ(errorsContaining("no ad SDK is installed"), 1u);
    EXPECT_EQ(ticker->frames, 60);
}

TEST_F(AdsManagerFailureTest, AnalyticsThatThrowsDoesNotStopTheAttributionReport) {
    nlohmann::json settings = test::quickSdkSettings();
    settings["analyticsSdk"]["throwOnEvent"] = true;
    installSdks(settings);
    startScene();
    // Outlasts the 1 s initialisation and the 2 s load. In the loop, 1.1 s passes the 1 s close
    // delay and 2.1 s the next load, so both rounds have an interstitial to show.
    seconds(3.2);
    for (int i = 0; i < 2; ++i) {
        ads().showInterstitial();
        seconds(1.1);
        engine.input().queueTap("AdCloseButton");
        seconds(2.1);
    }
    EXPECT_EQ(recordsOf("attribution").size(), 2u);
    EXPECT_TRUE(recordsOf("analytics").empty());
    // Both impressions threw in analytics but left one error line, while each still produced its
    // attribution record.
    EXPECT_EQ(errorsContaining("the SDK failed in ad_impression"), 1u);
}
