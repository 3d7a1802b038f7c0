#pragma once
// The ad mediation SDK as the game sees it, shaped like a mobile mediation SDK so that a
// native one can sit behind it on a device. The offline build installs HouseAdsSdk.
//
// Calls come from the main thread. Notifications are emitted on the SDK's own thread: a
// subscriber must hand them to its main loop (sdk::MainThreadQueue) before touching game state.
// Ad unit identifiers name the ad slots; a format's calls use the units of that format.
#include <string>
#include <vector>

#include "kits/sdk/Installable.h"
#include "kits/sdk/Signal.h"

namespace bm::ads {

enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Centered,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};
const char* positionName(AdViewPosition position);

enum class AdFormat { Banner, MRec, Interstitial, Rewarded, AppOpen };
constexpr int kAdFormatCount = 5;
// The format's label in impression data: "BANNER", "MREC", "INTER", "REWARDED", "APP_OPEN".
const char* formatLabel(AdFormat format);
bool isFullscreen(AdFormat format);

struct SdkConfiguration {
    bool isSuccessfullyInitialized = false;
    std::string error;  // why not, when not
};

// Impression data of one ad.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;     // formatLabel()
    std::string networkName;  // the network that filled the slot
    double revenue = 0;       // US dollars for this impression
};

struct Reward {
    std::string label;
    int amount = 0;
};

class AdMediation : public sdk::Installable<AdMediation> {
public:
    virtual ~AdMediation() = default;

    // The name this mediation platform reports itself by (impression reports).
    virtual std::string mediationPlatformName() const = 0;

    // --- set-up, before initializeSdk() ---
    virtual void setHasUserConsent(bool consent) = 0;
    virtual void setSdkKey(const std::string& key) = 0;
    virtual void setTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& identifiers) = 0;
    // Starts initialisation; sdkInitialized tells how it ended.
    virtual void initializeSdk() = 0;
    virtual bool isInitialized() const = 0;

    // --- interstitial, rewarded and app-open ads (other formats are ignored) ---
    virtual void loadAd(AdFormat format, const std::string& adUnit) = 0;
    virtual bool isAdReady(AdFormat format, const std::string& adUnit) const = 0;
    virtual void showAd(AdFormat format, const std::string& adUnit) = 0;

    // --- banner ---
    virtual void createBanner(const std::string& adUnit, AdViewPosition position) = 0;
    virtual void setBannerExtraParameter(const std::string& adUnit, const std::string& key,
                                         const std::string& value) = 0;
    virtual void showBanner(const std::string& adUnit) = 0;
    virtual void setBannerWidth(const std::string& adUnit, float width) = 0;  // density-independent pixels
    virtual void hideBanner(const std::string& adUnit) = 0;

    // --- medium rectangle ---
    virtual void createMRec(const std::string& adUnit, AdViewPosition position) = 0;
    virtual void showMRec(const std::string& adUnit) = 0;
    virtual void hideMRec(const std::string& adUnit) = 0;

    // --- notifications (SDK thread) ---
    sdk::Signal<SdkConfiguration> sdkInitialized;
    sdk::Signal<std::string, AdInfo> interstitialHidden;
    sdk::Signal<std::string, AdInfo> rewardedHidden;
    sdk::Signal<std::string, Reward, AdInfo> rewardReceived;
    // A paid impression of the format.
    sdk::Signal<std::string, AdInfo>& revenuePaid(AdFormat format) {
        return revenuePaid_[static_cast<int>(format)];
    }

private:
    sdk::Signal<std::string, AdInfo> revenuePaid_[kAdFormatCount];
};

}  // namespace bm::ads
