#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kits/ads/HouseAdsLayout.h"
#include "kits/ads/HouseAdsScreen.h"
#include "kits/sdk/SdkFrameDriver.h"

using namespace bm;
using namespace bm::ads;

namespace {

constexpr double kDt = 1.0 / 60.0;

struct HouseAdsScreenTest : testing::Test {
    Engine engine;
    std::shared_ptr<sdk::SdkClock> clock = std::make_shared<sdk::SdkClock>();
    std::shared_ptr<HouseAdsSdk> sdk;
    HouseAdsScreen* screen = nullptr;

    void SetUp() override {
        HouseAdsSettings s;
        s.initDelay = 0.5;
        s.loadLatency = 1.0;
        s.interstitialCloseDelay = 3.0;
        s.appOpenCloseDelay = 3.0;
        s.rewardedLength = 5.0;
        sdk = std::make_shared<HouseAdsSdk>(s, clock, [] { return true; });
        sdk->setSdkKey("key");
        engine.addSystem<sdk::SdkFrameDriver>(engine, clock);
        screen = &engine.addSystem<HouseAdsScreen>(engine, sdk);
        engine.input().setScreenSize({1280, 720});
        sdk->initializeSdk();
        seconds(0.6);
    }
    void seconds(double s) { engine.run(static_cast<int>(std::lround(s / kDt)), kDt); }
    void showLoaded(AdFormat format) {
        sdk->loadAd(format, "u");
        seconds(1.1);
        sdk->showAd(format, "u");
        ASSERT_TRUE(sdk->fullscreen());
    }
    // Bounding box (x, y, w, h) of everything drawn this frame.
    Vec4 drawnBounds() const {
        const UiDrawList* list = screen->uiDrawList();
        if (!list) return Vec4(0.f);
        Vec2 lo(1e9f), hi(-1e9f);
        for (const UiVertex& v : list->vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

}  // namespace

TEST(HouseAdsLayout, PlacesViewsAtTheirPositionsInsideTheScreen) {
    const HouseAdsLayout layout({1280, 720});  // 2 pixels per dp
    struct Case {
        AdViewPosition position;
        Vec2 sizeDp;
        Vec4 rect;
    };
    const Case cases[] = {
        {AdViewPosition::TopLeft, {300, 50}, {0, 0, 600, 100}},
        {AdViewPosition::TopRight, {300, 50}, {680, 0, 600, 100}},
        {AdViewPosition::BottomLeft, {300, 250}, {0, 220, 600, 500}},
        {AdViewPosition::Centered, {300, 250}, {340, 110, 600, 500}},
        {AdViewPosition::BottomCenter, {1000, 50}, {0, 620, 1280, 100}},  // wider than the screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(positionName(c.position));
        EXPECT_EQ(layout.viewRect(c.position, c.sizeDp), c.rect);
    }
    EXPECT_EQ(HouseAdsLayout({0, 0}).screen(), Vec2(1280, 720)) << "no screen size yet: a default one";
}

TEST_F(HouseAdsScreenTest, BannerIsDrawnWhereItWasPlacedAndGoesWhenHidden) {
    EXPECT_EQ(screen->uiDrawList(), nullptr);
    sdk->createBanner("b", AdViewPosition::TopLeft);
    sdk->showBanner("b");
    sdk->setBannerWidth("b", 300);
    seconds(1.1);
    EXPECT_EQ(drawnBounds(), Vec4(0, 0, 600, 100));
    sdk->hideBanner("b");
    seconds(kDt);
    EXPECT_EQ(screen->uiDrawList(), nullptr);
}

TEST_F(HouseAdsScreenTest, CloseButtonWorksByTapClickOrTouchOnceItHasAppeared) {
    const HouseAdsLayout layout({1280, 720});
    const Vec2 onButton{layout.closeButton().x + 5, layout.closeButton().y + 5};
    struct Press {
        const char* name;
        std::function<void(RawInput&)> press;
    };
    const Press presses[] = {
        {"tap", [](RawInput& in) { in.queueTap(HouseAdsScreen::kCloseButtonName); }},
        {"click", [&](RawInput& in) {
             in.mouseMotion(onButton, {0, 0});
             in.mouseButtonEvent(MouseButton::Left, true);
         }},
        {"touch", [&](RawInput& in) { in.touchEvent(7, onButton, Touch::Phase::Began); }},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.name);
        showLoaded(AdFormat::AppOpen);
        seconds(1.0);
        p.press(engine.input());
        seconds(kDt);
        EXPECT_TRUE(sdk->fullscreen()) << "no close button yet";
        EXPECT_EQ(drawnBounds(), Vec4(0, 0, 1280, 720));
        engine.input().mouseButtonEvent(MouseButton::Left, false);
        engine.input().touchEvent(7, onButton, Touch::Phase::Ended);
        seconds(2.1);
        p.press(engine.input());
        seconds(kDt);
        EXPECT_FALSE(sdk->fullscreen());
        EXPECT_EQ(screen->uiDrawList(), nullptr);
        engine.input().mouseButtonEvent(MouseButton::Left, false);
        engine.input().touchEvent(7, onButton, Touch::Phase::Ended);
        seconds(kDt);
    }
}

TEST_F(HouseAdsScreenTest, RewardedVideoCountsDownTheSecondsLeft) {
    showLoaded(AdFormat::Rewarded);
    seconds(0.5);  // 5 s left: the digit 5 has five segments
    const size_t atFive = screen->uiDrawList()->vertices.size();
    seconds(1.0);  // 4 s left: four segments
    const size_t atFour = screen->uiDrawList()->vertices.size();
    EXPECT_EQ(atFive - atFour, 4u) << "one quad fewer";
}
