#pragma once
// The offline ad mediation SDK: it fills every slot with the game's own house ads, drawn by
// HouseAdsScreen. Its delays (initialisation, loading) and the rewarded video's length run on
// the SDK clock; fills are decided by a seeded dice against the fill rate, and nothing fills
// that was asked for while the internet was unreachable. Notifications come from its own thread (SdkWorker).
//
// A full-screen ad (interstitial, rewarded, app-open) stays up until the player closes it:
// interstitials and app-open ads get their close button after a short delay; a rewarded
// video can be closed at any time but pays only once it has run to its end.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "kits/ads/AdMediation.h"
#include "kits/ads/HouseAdsSettings.h"
#include "kits/sdk/SdkWorker.h"

namespace bm::ads {

class HouseAdsSdk final : public AdMediation {
public:
    static constexpr const char* kPlatformName = "HouseAds";
    static constexpr const char* kNetworkName = "House";
    static constexpr float kBannerWidth = 320, kBannerHeight = 50, kMRecWidth = 300, kMRecHeight = 250;

    // `reachable` is asked on the calling (main) thread when a load is requested.
    HouseAdsSdk(HouseAdsSettings settings, std::shared_ptr<sdk::SdkClock> clock,
                std::function<bool()> reachable);

    std::string mediationPlatformName() const override { return kPlatformName; }
    void setHasUserConsent(bool consent) override;
    void setSdkKey(const std::string& key) override;
    void setTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& identifiers) override;
    void initializeSdk() override;
    bool isInitialized() const override;

    void loadAd(AdFormat format, const std::string& adUnit) override;
    bool isAdReady(AdFormat format, const std::string& adUnit) const override;
    void showAd(AdFormat format, const std::string& adUnit) override;

    void createBanner(const std::string& adUnit, AdViewPosition position) override;
    void setBannerExtraParameter(const std::string& adUnit, const std::string& key,
                                 const std::string& value) override;
    void showBanner(const std::string& adUnit) override;
    void setBannerWidth(const std::string& adUnit, float width) override;
    void hideBanner(const std::string& adUnit) override;
    void createMRec(const std::string& adUnit, AdViewPosition position) override;
    void showMRec(const std::string& adUnit) override;
    void hideMRec(const std::string& adUnit) override;

    // --- for the screen and for checks (main thread) ---
    struct ViewOnScreen {
        AdFormat format;
        std::string adUnit;
        AdViewPosition position;
        Vec2 size;  // density-independent pixels
    };
    struct FullscreenOnScreen {
        AdFormat format;
        std::string adUnit;
        double elapsed;        // seconds since it was shown
        double closableAfter;  // seconds; 0 for a rewarded video
        double length;         // rewarded: seconds to watch; else 0
        bool rewardEarned;
    };
    // Views that are shown and have an ad loaded.
    std::vector<ViewOnScreen> visibleViews() const;
    std::optional<FullscreenOnScreen> fullscreen() const;
    // The player pressed the close button; false (nothing happens) before it may be closed.
    bool closeFullscreen();

    bool hasUserConsent() const;
    bool hasSdkKey() const;
    const HouseAdsSettings& settings() const { return settings_; }

private:
    enum class InitState { NotStarted, Running, Done, Failed };
    enum class Load { Idle, Loading, Ready, NoFill };
    using Key = std::pair<AdFormat, std::string>;
    struct View {
        AdViewPosition position = AdViewPosition::TopLeft;
        Vec2 size{0.f};
        bool visible = false;
        bool paid = false;  // this showing's impression has been paid
        Load load = Load::Loading;
        std::map<std::string, std::string> extras;
    };
    struct Showing {
        AdFormat format;
        std::string adUnit;
        double shownAt;
        unsigned long long id;
        bool rewardEarned = false;
    };

    void createView(AdFormat format, const std::string& adUnit, AdViewPosition position, Vec2 size);
    void setViewVisible(AdFormat format, const std::string& adUnit, bool visible);
    // Caller holds mutex_. Pays the view's impression when it is shown, loaded and unpaid.
    void payViewIfDue(AdFormat format, const std::string& adUnit, View& view);
    // Emits the revenue notification from the SDK thread.
    void postRevenue(AdFormat format, const std::string& adUnit);
    // SDK thread, mutex_ held: the dice, given whether the network was there at the request.
    bool fills(bool online);
    AdInfo info(AdFormat format, const std::string& adUnit) const;
    double closableAfter(AdFormat format) const;

    const HouseAdsSettings settings_;
    const std::function<bool()> reachable_;
    mutable std::mutex mutex_;
    InitState init_ = InitState::NotStarted;
    bool consent_ = false;
    std::string sdkKey_;
    std::vector<std::string> testDevices_;
    std::map<Key, Load> fullscreenSlots_;
    std::map<Key, View> views_;
    std::optional<Showing> showing_;
    unsigned long long nextShowingId_ = 1;
    Rng dice_;
    // Last, so that it is destroyed first: the thread stops before what its tasks touch.
    sdk::SdkWorker worker_;
};

}  // namespace bm::ads
