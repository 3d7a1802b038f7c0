#pragma once
// The offline house ads for a scene test, quick and always filled: up 1 s after they are
// installed, a video loaded 2 s later, each rewarded video 3 s long, an interstitial closable
// after 1 s. Their records go to a private folder. Install them on a fresh engine before its
// first scene, and load an ad manager that outlives scene loads (`bootAdManager`), as the consent
// scene does in the game.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "game/ads/Ads_Manager.h"
#include "kits/ads/HouseAdsScreen.h"
#include "kits/offline/OfflineSdks.h"
#include "tests/support/TestFiles.h"

namespace bm::test {

struct TestHouseAds {
    TempFolder folder;
    std::unique_ptr<OfflineSdks> sdks;

    void install(Engine& engine) {
        Settings::set("adSdk.initDelay", "1");
        Settings::set("adSdk.loadLatency", "2");
        Settings::set("adSdk.rewardedLength", "3");
        Settings::set("adSdk.interstitialCloseDelay", "1");
        sdks = std::make_unique<OfflineSdks>(engine, OfflineSdkOptions{folder.path().string(), {}});
    }
    // Before the engine goes (they draw on its screen).
    void reset() { sdks.reset(); }
    explicit operator bool() const { return sdks != nullptr; }

    static void bootAdManager(Engine& engine) {
        engine.scenes().addToBuild(
            "AdsBoot", [](Scene& s) { s.createGameObject("Ads_Manager").addComponent<Ads_Manager>(); });
        engine.scenes().loadScene("AdsBoot");
    }
    bool videoShowing() const {
        if (!sdks) return false;
        auto f = sdks->ads().fullscreen();
        return f && f->format == ads::AdFormat::Rewarded;
    }
    static constexpr const char* kClose = ads::HouseAdsScreen::kCloseButtonName;
};

}  // namespace bm::test
