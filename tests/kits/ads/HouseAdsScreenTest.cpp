/*
 * Runs the house ads inside a real Engine and checks what a player would meet: where the views
 * sit, what their texts say and which presses get through. The fixture gives one SdkClock to both
 * the ad SDK and the frame driver, so running frames is what moves SDK time here. Tests ask the
 * SDK for an ad, run frames with seconds(), then look up the resulting game objects by name. After
 * a change in the SDK at least one frame has to run before the screen is checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/EngineSetup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "kits/ads/HouseAdsScreen.h"
#include "kits/sdk/SdkFrameDriver.h"
#include "tests/support/UiScene.h"

using namespace bm;
using namespace bm::ads;

namespace {

// A fixed step keeps the countdowns independent of how fast the machine is.
constexpr double kDt = 1.0 / 60.0;

// The house ads over a game scene with one button of its own, on a 1280 x 720 screen
// (2 pixels per density-independent pixel).
struct HouseAdsScreenTest : testing::Test {
    Engine engine;
    std::shared_ptr<sdk::SdkClock> clock = std::make_shared<sdk::SdkClock>();
    std::shared_ptr<HouseAdsSdk> sdk;
    int gameClicks = 0;

    // Ends with an initialised SDK: the last call runs 0.6 s, past the 0.5 s initDelay. The
    // systems are added before the scene is loaded and before any frame runs.
    void SetUp() override {
        HouseAdsSettings s;
        s.initDelay = 0.5;
        s.loadLatency = 1.0;
        s.interstitialCloseDelay = 3.0;
        s.appOpenCloseDelay = 3.0;
        s.rewardedLength = 5.0;
        // The online check answers true, so no load fails for want of a connection.
        sdk = std::make_shared<HouseAdsSdk>(s, clock, [] { return true; });
        sdk->setSdkKey("key");
        installEngineSystems(engine);
        engine.addSystem<sdk::SdkFrameDriver>(engine, clock);
        engine.addSystem<HouseAdsScreen>(engine, sdk);
        engine.input().setScreenSize({1280, 720});
        engine.scenes().addToBuild("Game", [this](Scene& s) {
            GameObject& canvas = test::uiCanvas(s, "Hud");
            test::uiButton(s, "GameButton", canvas, {1100, 560}, {180, 160},
                           &gameClicks);  // under the close button
        });
        engine.scenes().loadScene(0);
        sdk->initializeSdk();
        seconds(0.6);
    }
    // Rounds to whole frames and runs at least one: 1.1 s is 66 frames, and kDt is exactly one.
    void seconds(double s) { engine.run(std::max(1, static_cast<int>(std::lround(s / kDt))), kDt); }
    // The load takes 1.0 s, so 1.1 s is enough for it to fill. The extra frame lets the screen
    // build the ad, which means countdowns are already one frame old when this returns. A failed
    // ASSERT here ends only this helper; the calling test goes on with the failure recorded.
    void showLoaded(AdFormat format) {
        sdk->loadAd(format, "u");
        seconds(1.1);
        sdk->showAd(format, "u");
        seconds(kDt);
        ASSERT_TRUE(sdk->fullscreen());
    }
    // A hidden view may still exist as an inactive object, so both a missing and an inactive one
    // give null.
    static GameObject* shown(const char* name) {
        GameObject* o = GameObject::find(name);
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    // The object must exist, since the result of find is used unchecked; the same holds for
    // closeButtonCentre() and text().
    static UiRect rectOf(const char* name) {
        return GameObject::find(name)->getComponent<RectTransform>()->screenRect();
    }
    static Vec2 closeButtonCentre() { return rectOf(HouseAdsScreen::kCloseButtonName).center(); }
    static std::string text(const char* path) { return GameObject::find(path)->getComponent<Text>()->text; }
    // The pointer is moved first so that the press lands at the given place. Press and release are
    // both queued before the single frame that handles them.
    void click(Vec2 at) {
        engine.input().mouseMotion(at, {1, 0});
        engine.input().mouseButtonEvent(MouseButton::Left, true);
        engine.input().mouseButtonEvent(MouseButton::Left, false);
        seconds(kDt);
    }
};

}  // namespace

TEST_F(HouseAdsScreenTest, ViewsSitAtTheirPositionsAndGoWhenHidden) {
    EXPECT_EQ(GameObject::find("HouseAds"), nullptr) << "no ad shown yet: nothing made";
    struct Case {
        AdViewPosition position;
        bool banner;
        UiRect rect;
    };
    // Expected rectangles are in pixels, at 2 per dp. A 300 dp banner is 600 wide, so at the right
    // edge x = 1280 - 600 = 680. The 600 x 500 MREC sits at y = 720 - 500 = 220 at the bottom, and
    // centred at x = (1280 - 600) / 2 = 340, y = (720 - 500) / 2 = 110.
    const Case cases[] = {
        {AdViewPosition::TopLeft, true, {0, 0, 600, 100}},  // width 300 dp after setBannerWidth
        {AdViewPosition::TopRight, true, {680, 0, 600, 100}},
        {AdViewPosition::BottomLeft, false, {0, 220, 600, 500}},
        {AdViewPosition::Centered, false, {340, 110, 600, 500}},
    };
    // Cases of one kind share a unit id, so the second create call meets a view that already
    // exists and has to move it.
    for (const Case& c : cases) {
        SCOPED_TRACE(positionName(c.position));
        if (c.banner) {
            sdk->createBanner("b", c.position);
            sdk->showBanner("b");
            sdk->setBannerWidth("b", 300);
        } else {
            sdk->createMRec("m", c.position);
            sdk->showMRec("m");
        }
        seconds(1.1);
        const char* name = c.banner ? "HouseAdBanner" : "HouseAdMRec";
        ASSERT_TRUE(shown(name));
        EXPECT_EQ(rectOf(name), c.rect);
        c.banner ? sdk->hideBanner("b") : sdk->hideMRec("m");
        // The screen follows the SDK's state on the next frame.
        seconds(kDt);
        EXPECT_FALSE(shown(name));
    }
}

TEST_F(HouseAdsScreenTest, CloseButtonWorksByTapClickOrTouchOnceItHasAppeared) {
    struct Press {
        const char* name;
        std::function<void()> press;
    };
    // Three ways to press the same button: by name, with the mouse, and with a finger. Each runs
    // at least one frame, so its effect can be checked straight afterwards.
    const Press presses[] = {
        {"tap",
         [this] {
             engine.input().queueTap(HouseAdsScreen::kCloseButtonName);
             seconds(kDt);
         }},
        {"click", [this] { click(closeButtonCentre()); }},
        {"touch",
         [this] {
             // Began and Ended fall in separate frames, as with a real finger.
             engine.input().touchEvent(7, closeButtonCentre(), Touch::Phase::Began);
             seconds(kDt);
             engine.input().touchEvent(7, closeButtonCentre(), Touch::Phase::Ended);
             seconds(kDt);
         }},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.name);
        showLoaded(AdFormat::AppOpen);
        // One frame plus 1.0 s of the 3.0 s close delay has gone, leaving about 1.98 s. The button
        // shows that as "2", not cut down to "1".
        seconds(1.0);
        EXPECT_EQ(text("HouseAds/HouseAdFullscreen/AdCloseButton/Text"), "2")
            << "seconds until it can be closed";
        p.press();
        EXPECT_TRUE(sdk->fullscreen()) << "not closable yet";
        // Together with the time already run this makes a little over 3.1 s, past the close delay.
        seconds(2.1);
        EXPECT_EQ(text("HouseAds/HouseAdFullscreen/AdCloseButton/Text"), "X");
        p.press();
        EXPECT_FALSE(sdk->fullscreen());
        EXPECT_FALSE(shown("HouseAdFullscreen"));
    }
    EXPECT_EQ(gameClicks, 0) << "the game's button under the close button was never pressed";
}

TEST_F(HouseAdsScreenTest, AFullScreenAdKeepsThePointerFromTheGameBelow) {
    // Screen y grows downwards. The button is 160 high, so 60 below its centre is still within the
    // 80 to its edge.
    const Vec2 onGameButton = rectOf("GameButton").center() + Vec2(0, 60);  // below the close button
    click(onGameButton);
    // Shows that the spot does reach the button while no ad is up; without this the unchanged
    // counts below would prove nothing.
    EXPECT_EQ(gameClicks, 1);
    showLoaded(AdFormat::Interstitial);
    click(onGameButton);
    EXPECT_EQ(gameClicks, 1);
    // A tap by name (a script, a test) meets the ad as a finger would.
    EXPECT_FALSE(ui::press("GameButton"));
    EXPECT_EQ(ui::tapRefusal("GameButton"), "GameButton is covered by HouseAdFullscreen");
    engine.input().queueTap("GameButton");
    seconds(kDt);
    EXPECT_EQ(gameClicks, 1);
    // The frames run since the ad appeared come on top of these 3.0 s, so the close delay has
    // passed.
    seconds(3.0);
    click(closeButtonCentre());
    EXPECT_FALSE(sdk->fullscreen());
    // With the ad gone the same spot works again, so it was the ad that held the clicks back.
    click(onGameButton);
    EXPECT_EQ(gameClicks, 2);
}

TEST_F(HouseAdsScreenTest, RewardedVideoCountsDownToItsReward) {
    showLoaded(AdFormat::Rewarded);
    const char* badge = "HouseAds/HouseAdFullscreen/Badge/Text";
    EXPECT_EQ(text(badge), "Reward in 5");
    seconds(1.0);
    EXPECT_EQ(text(badge), "Reward in 4");
    // One frame plus 1.0 s of 5.0 s is 0.203, hence the tolerance of 0.01.
    EXPECT_NEAR(GameObject::find("Fill")->getComponent<Image>()->fillAmount(), 0.2f, 0.01f);
    EXPECT_EQ(text("HouseAds/HouseAdFullscreen/AdCloseButton/Text"), "X")
        << "a rewarded video may be left at any time";
    // Brings the total to about 5.12 s, just past the rewarded length of 5.0 s.
    seconds(4.1);
    EXPECT_EQ(text(badge), "Reward earned");
}

TEST_F(HouseAdsScreenTest, EachViewIsACrossPromotionCardWithTitlePictureBadgeAndCallToAction) {
    sdk->createBanner("b", AdViewPosition::TopLeft);
    sdk->showBanner("b");
    sdk->createMRec("m", AdViewPosition::BottomLeft);
    sdk->showMRec("m");
    seconds(1.1);
    for (const char* view : {"HouseAdBanner", "HouseAdMRec"}) {
        SCOPED_TRACE(view);
        Transform* card = GameObject::find(view)->transform().find("Card");
        ASSERT_NE(card, nullptr);
        // Gives an empty string when the part or its Text is missing, so a missing title fails an
        // expectation instead of crashing the test.
        auto textOf = [&](const char* part) {
            Transform* t = card->find(part);
            return t && t->gameObject().getComponent<Text>() ? t->gameObject().getComponent<Text>()->text
                                                             : std::string();
        };
        EXPECT_FALSE(textOf("Title").empty());
        ASSERT_NE(card->find("AdBadge"), nullptr);
        EXPECT_EQ(card->find("AdBadge")->find("Label")->gameObject().getComponent<Text>()->text, "Ad");
        ASSERT_NE(card->find("CallToAction"), nullptr);
        EXPECT_FALSE(
            card->find("CallToAction")->find("Label")->gameObject().getComponent<Text>()->text.empty());
        const Image* picture = card->find("Picture")->gameObject().getComponent<Image>();
        ASSERT_TRUE(picture->sprite);
        // A painted scene, not a flat colour.
        const auto& t = *picture->sprite.texture;
        // Compares a texel near one corner with one in the middle column near the opposite edge; a
        // single-colour texture would give the same value twice.
        EXPECT_NE(t.pixel(2, 2), t.pixel(t.width() / 2, t.height() - 3));
        // Inside the view.
        const UiRect cardRect = card->gameObject().getComponent<RectTransform>()->screenRect();
        const UiRect action =
            card->find("CallToAction")->gameObject().getComponent<RectTransform>()->screenRect();
        EXPECT_GE(action.x, cardRect.x);
        EXPECT_LE(action.x + action.width, cardRect.x + cardRect.width);
    }
    // Two views on screen together must promote different things, so their titles may not match.
    EXPECT_NE(GameObject::find("HouseAdBanner")
                  ->transform()
                  .find("Card")
                  ->find("Title")
                  ->gameObject()
                  .getComponent<Text>()
                  ->text,
              GameObject::find("HouseAdMRec")
                  ->transform()
                  .find("Card")
                  ->find("Title")
                  ->gameObject()
                  .getComponent<Text>()
                  ->text);
}
