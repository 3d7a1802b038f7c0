#pragma once
// How the built-in house-ad provider behaves, so that slow starts, failures and empty ad
// slots can be produced and seen. Read from the settings under "adSdk." ("adSdk.fillRate",
// "adSdk.revenue.rewarded", ...); every field has a default that gives a working, quick
// provider.
#include <cstdint>
#include <string>

#include "kits/ads/AdMediation.h"

namespace bm::ads {

struct HouseAdsSettings {
    double initDelay = 1.5;    // seconds from initializeSdk() to the initialised notification
    bool initFails = false;    // initialisation ends with a failure instead
    double fillRate = 1.0;     // chance (0..1) that a load finds an ad
    double loadLatency = 2.0;  // seconds from a load request to "ready" (or no fill)
    // US dollars paid per impression, by format (banner, medium rectangle, interstitial,
    // rewarded, app-open).
    double revenue[kAdFormatCount] = {0.0002, 0.0006, 0.004, 0.009, 0.003};
    double interstitialCloseDelay = 3.0;  // seconds before the close button appears
    double appOpenCloseDelay = 1.0;
    double rewardedLength = 15.0;  // seconds the rewarded video must be watched to pay
    uint64_t seed = 1;             // the fill-rate dice

    double revenueOf(AdFormat format) const { return revenue[static_cast<int>(format)]; }

    // The defaults with the settings' values on top (out-of-range ones are reported).
    static HouseAdsSettings fromSettings();
};

}  // namespace bm::ads
