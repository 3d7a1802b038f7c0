#pragma once
// The open-world scene of the game, small (3 x 3 blocks) so each test builds it quickly,
// driven frame by frame at 1/60 s on an in-memory store, without a navigation cache file.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/RegisterScenes.h"
#include "engine/app/Application.h"
#include "engine/app/EngineSetup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "game/ads/Ads_Manager.h"
#include "game/core/SceneNames.h"
#include "game/world/Korvath_MyGameManager.h"
#include "tests/support/TestHouseAds.h"

namespace bm::test {

struct OpenWorldFixture : testing::Test {
    std::unique_ptr<Engine> engine;
    TestHouseAds houseAds;  // when a test enters with them
    std::vector<std::string> logged;
    int listener = 0;

    void SetUp() override {
        Prefs::use(std::make_shared<MemoryPrefStore>());
        Settings::set("city.blocks", "3");
        // A street's worth of traffic for a city this small (and a test this quick).
        Settings::set("traffic.cars", "8");
        Settings::set("traffic.pedestrians", "12");
        Settings::set("analytics.probeAddress", "");  // the scene's analytics front sends no probe
        Log::setEcho(false);
        listener = Log::addListener([this](LogLevel, const std::string& text) { logged.push_back(text); });
        Application::overrideInternetReachable(true);
        Prefs::setInt("first", 1);  // straight into play unless a test asks for the demo
    }
    void TearDown() override {
        houseAds.reset();
        engine.reset();
        Log::removeListener(listener);
        Log::setEcho(true);
        Application::overrideInternetReachable(std::nullopt);
        Settings::clear();
        Prefs::use(nullptr);
    }
    // Enters the open world in a fresh engine; `withAds` first starts an ad manager that
    // outlives scene loads, as the consent scene does in the game.
    void enter(bool withAds = false) { enter(withAds, false); }
    // Enters with the ad manager on the offline house ads (TestHouseAds.h).
    void enterWithHouseAds() { enter(true, true); }
    void enter(bool withAds, bool withHouseAds) {
        houseAds.reset();
        engine.reset();
        engine = std::make_unique<Engine>();
        EngineSetupOptions options;
        options.navCacheFolder = "-";
        installEngineSystems(*engine, options);
        if (withHouseAds) houseAds.install(*engine);
        content::registerScenes(engine->scenes());
        if (withAds) TestHouseAds::bootAdManager(*engine);
        engine->scenes().loadScene(std::string(SceneNames::OpenWorld));
    }
    void seconds(double s, double dt = 1.0 / 60.0) { engine->run(static_cast<int>(std::lround(s / dt)), dt); }
    Korvath_MyGameManager& gm() { return *Korvath_MyGameManager::instance; }
    // An object of the active scene by name, active or not.
    GameObject* named(const std::string& name) {
        for (auto& o : engine->scenes().activeScene().objects())
            if (o && o->name() == name && !o->isTemplate()) return o.get();
        return nullptr;
    }
    int clicks() {
        int n = 0;
        for (const AudioEvent& e : engine->system<AudioSystem>()->history())
            if (e.kind == AudioEvent::Kind::OneShot && e.object == "Korvath_MyGameManager") ++n;
        return n;
    }
};

}  // namespace bm::test
