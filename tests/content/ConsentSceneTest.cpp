/*
 * Runs the game's opening scene on an in-memory preference store and steps its frames by hand,
 * checking the ad-consent choice and the way on to the menu. A test calls startGame, lets some
 * seconds pass, then presses the panels' buttons or calls the consent controller directly. Results
 * are read from saved keys, from which panels are active, and from trace records of scene loads,
 * opened links and ad calls. The store outlives each engine, so a second startGame in one test
 * acts as a returning player.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/RegisterScenes.h"
#include "engine/app/Application.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "game/core/AdsConsentFirstController.h"
#include "game/core/GameLinks.h"
#include "game/core/SavedKeys.h"
#include "game/core/SceneNames.h"

using namespace bm;

namespace {

constexpr double kDt = 1.0 / 60.0;

// The first scene of the game, driven frame by frame.
struct ConsentSceneTest : testing::Test {
    std::shared_ptr<MemoryPrefStore> store = std::make_shared<MemoryPrefStore>();
    std::unique_ptr<Engine> engine;
    std::vector<nlohmann::json> records;
    int listener = 0;

    void SetUp() override {
        Prefs::use(store);
        Log::setEcho(false);
        listener = Trace::addListener([this](const nlohmann::json& r) {
            if (r["type"] == "scene" || r["type"] == "openURL" || r["type"] == "ad") records.push_back(r);
        });
    }
    void TearDown() override {
        // The engine goes first, while the listener, which captures this fixture, and the store
        // are still in place for whatever its shutdown does.
        engine.reset();
        Trace::removeListener(listener);
        Application::overrideInternetReachable(std::nullopt);
        Log::setEcho(true);
        Prefs::use(nullptr);
    }
    // A fresh start of the game: a new engine on the same saved progress.
    void startGame() {
        // Assigning the new engine directly would build it before the old one is destroyed.
        // Clearing the records after the reset also drops what the old engine traced on its way
        // out.
        engine.reset();
        records.clear();
        engine = std::make_unique<Engine>();
        installEngineSystems(*engine);
        content::registerScenes(engine->scenes());
        engine->scenes().loadScene(0);
    }
    // Adding 0.5 rounds to the nearest frame: 0.05 s is 3 frames, 16 s is 960.
    void seconds(double s) { engine->run(static_cast<int>(s * 60 + 0.5), kDt); }
    GameObject* panel(const char* name) {
        for (auto& o : engine->scenes().activeScene().objects())
            if (o && o->name() == name) return o.get();
        // Callers must allow for null once another scene has become active.
        return nullptr;
    }
    AdsConsentFirstController& gate() { return *findObjectOfType<AdsConsentFirstController>(); }
    // The splash asks for the menu in the background: it is built a slice a frame and goes
    // live a few frames after the asking.
    void expectMenuAskedAt(double seconds) const {
        // A menu that never loaded gives -1 and fails here.
        EXPECT_GE(menuLoadedAt(), seconds - kDt);
        EXPECT_LT(menuLoadedAt(), seconds + 0.5);
    }
    double menuLoadedAt() const {
        for (auto& r : records)
            if (r["type"] == "scene" && r["name"] == SceneNames::MainMenu) return r["t"];
        return -1;
    }
};

}  // namespace

TEST_F(ConsentSceneTest, FirstStartAsksAndWaitsForTheAnswer) {
    // A stale 1 makes the 0 read below a real reset, not an untouched key.
    Prefs::setInt("Flag", 1);
    startGame();
    seconds(0.05);
    EXPECT_EQ(SavedKeys::Flag.get(), 0);  // the language choice is offered again
    EXPECT_FALSE(panel("consentad_untickpanel")->activeSelf());
    seconds(0.1);  // 0.1 s after the sequence started
    EXPECT_TRUE(panel("consentad_untickpanel")->activeSelf());
    EXPECT_FALSE(panel("UserSplash")->activeSelf());  // the splash wait is stopped
    // Twice the splash's 15 s, so a splash wait still running would have loaded the menu by now.
    seconds(30);
    EXPECT_EQ(menuLoadedAt(), -1);  // still waiting for the player

    // The player's taps, by the buttons' names.
    EXPECT_TRUE(ui::press("On_tickbutton"));
    EXPECT_TRUE(panel("consenttad_tickpanel")->activeSelf());
    EXPECT_TRUE(ui::press("Okbutton"));  // at 30.15 s
    EXPECT_TRUE(panel("UserSplash")->activeSelf());
    EXPECT_EQ(SavedKeys::ConsentAd.get(), 1);
    seconds(16);
    expectMenuAskedAt(30.15 + 15.0);
}

TEST_F(ConsentSceneTest, OkOnTheUntickedPanelRecordsNo) {
    startGame();
    seconds(0.2);
    gate().On_tickbutton();
    gate().On_Untickbutton();
    gate().Okbutton();
    EXPECT_EQ(SavedKeys::ConsentAd.get(), 0);
    // A stored 0 is an answer; the key's presence tells it from never having been asked.
    EXPECT_TRUE(Prefs::hasKey("ConsentAd"));
}

TEST_F(ConsentSceneTest, ReturningPlayerNeverSeesThePanelAndWithdrawalAsksAgain) {
    Prefs::setInt("ConsentAd", 1);
    startGame();
    seconds(16);
    // After 16 s the menu may have replaced the scene, so a missing panel also counts as not
    // shown.
    EXPECT_FALSE(panel("consentad_untickpanel") && panel("consentad_untickpanel")->activeSelf());
    expectMenuAskedAt(15.0);

    startGame();
    gate().On_withdraw();
    EXPECT_EQ(SavedKeys::ConsentAd.get(), 0);
    startGame();
    seconds(0.2);
    EXPECT_TRUE(panel("consentad_untickpanel")->activeSelf());
}

TEST_F(ConsentSceneTest, StoreLinksNeedTheNetworkButPrivacyOpensRegardless) {
    startGame();
    auto opened = [&] {
        std::vector<std::string> out;
        for (auto& r : records)
            if (r["type"] == "openURL") out.push_back(r["address"]);
        return out;
    };
    Application::overrideInternetReachable(false);
    gate().MoreApps();
    gate().Rare_US();
    gate().PrivacyOpen();
    EXPECT_EQ(opened(), (std::vector<std::string>{GameLinks::privacyPolicy()}));
    Application::overrideInternetReachable(true);
    gate().MoreApps();
    gate().Rare_US();
    // The list is cumulative: the privacy page from the offline round, then the two store links,
    // so index 1 belongs to MoreApps.
    EXPECT_EQ(opened().size(), 3u);
    EXPECT_EQ(opened()[1], GameLinks::makerGames());
}

TEST_F(ConsentSceneTest, WaitForMainMenuHidesTheRectangleAdAndLoadsPositionOneAfterOneSecond) {
    startGame();
    seconds(0.05);
    gate().WaitForMainMenu();
    seconds(1.1);
    // 0.05 s already played plus the one second of waiting.
    EXPECT_NEAR(menuLoadedAt(), 1.05, 2 * kDt);
    bool hidden = false;
    // Not every ad record need carry a call, so value supplies a default where indexing a const
    // record would not.
    for (auto& r : records) hidden |= r["type"] == "ad" && r.value("call", "") == "HideRectBanner";
    EXPECT_TRUE(hidden);
}
