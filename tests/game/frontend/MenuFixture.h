#pragma once
// The game's main-menu scene, driven frame by frame at 1/60 s on an in-memory store, with the
// open world small (3 x 3 blocks) for the tests that leave the menu.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/RegisterScenes.h"
#include "content/frontend/MenuCatalogue.h"
#include "engine/app/Application.h"
#include "engine/app/EngineSetup.h"
#include "engine/app/LocalTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "game/core/SavedKeys.h"
#include "game/core/SceneNames.h"
#include "game/frontend/Korvath_GunSelection.h"
#include "game/frontend/Korvath_GunSelection1.h"
#include "game/frontend/Korvath_LevelSelection.h"
#include "game/frontend/Korvath_MainMenu.h"
#include "tests/support/TestHouseAds.h"

namespace bm::test {

struct MenuFixture : testing::Test {
    std::unique_ptr<Engine> engine;
    TestHouseAds houseAds;  // when a test opens the menu with them
    std::vector<std::string> logged;
    int listener = 0;

    void SetUp() override {
        Prefs::use(std::make_shared<MemoryPrefStore>());
        Settings::set("city.blocks", "3");
        Log::setEcho(false);
        listener = Log::addListener([this](LogLevel, const std::string& text) { logged.push_back(text); });
        Application::overrideInternetReachable(true);
        Korvath_MainMenu::gameplayback = false;
        SavedKeys::Flag.set(1);        // the language panel only where a test asks for it
        claimedToday();                // and the daily reward's panel
        SavedKeys::modeunlock.set(1);  // and the night patrol's lock
    }
    void TearDown() override {
        houseAds.reset();
        engine.reset();
        Log::removeListener(listener);
        Log::setEcho(true);
        Application::overrideInternetReachable(std::nullopt);
        Settings::clear();
        Korvath_MainMenu::gameplayback = false;
        Prefs::use(nullptr);
    }
    // Today's daily reward is claimed (day 1 of the ladder), so its panel stays closed.
    static void claimedToday() {
        SavedKeys::FirstDay.set(1);
        SavedKeys::Day.set(1);
        SavedKeys::LastRewarded.set(std::to_string(LocalTime::ticks()));
    }
    // Opens the main menu in a fresh engine (the store carries over, as on a device);
    // `fromPlay`: as a game manager leaves it, returning from play.
    // `withHouseAds`: with an ad manager on the offline house ads (TestHouseAds.h).
    void open(bool fromPlay = false, bool withHouseAds = false) {
        houseAds.reset();
        engine.reset();
        engine = std::make_unique<Engine>();  // a new run: the menu's static flag starts clear
        Korvath_MainMenu::gameplayback = fromPlay;
        EngineSetupOptions options;
        options.navCacheFolder = "-";
        installEngineSystems(*engine, options);
        content::registerScenes(engine->scenes());
        if (withHouseAds) {
            houseAds.install(*engine);
            TestHouseAds::bootAdManager(*engine);
        }
        engine->scenes().loadScene(std::string(SceneNames::MainMenu));
        frames(2);
    }
    // From the title along the chain to the mission list.
    void openMissionList() {
        menu().Play();
        menu().Next();
        menu().Next1();
        menu().Next2();
        menu().Category_select(1);
        menu().Mode_select(0);
        frames(2);
    }
    void frames(int n) { engine->run(n, 1.0 / 60.0); }
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }
    // Presses a control by name, as a tap does, and runs the frame.
    bool press(const std::string& name) {
        const bool pressed = UiSystem::find()->press(name);
        frames(1);
        return pressed;
    }
    GameObject* named(const std::string& name) {
        for (auto& o : engine->scenes().activeScene().objects())
            if (o && o->name() == name && !o->isTemplate()) return o.get();
        return nullptr;
    }
    // Some object of that name shows (the two shops both have a "buygun").
    bool shown(const std::string& name) {
        for (auto& o : engine->scenes().activeScene().objects())
            if (o && o->name() == name && o->activeInHierarchy()) return true;
        return false;
    }
    Korvath_MainMenu& menu() { return *findObjectOfType<Korvath_MainMenu>(true); }
    Korvath_GunSelection& outfits() { return *findObjectOfType<Korvath_GunSelection>(true); }
    Korvath_GunSelection1& guns() { return *findObjectOfType<Korvath_GunSelection1>(true); }
    Korvath_LevelSelection& missions() { return *findObjectOfType<Korvath_LevelSelection>(true); }
    int count(const std::string& text) const {
        int n = 0;
        for (auto& l : logged) n += l.find(text) != std::string::npos;
        return n;
    }
    static int price(const std::vector<content::catalogue::Item>& items, size_t i) {
        return items.at(i).price;
    }
};

}  // namespace bm::test
