/*
 * Reads the SDK's settings from the engine's store. Each lookup passes the struct's own default as
 * the fallback and the limits for that value, so the defaults stay in one place.
 */
#include "kits/ads/HouseAdsSettings.h"

#include "engine/core/Settings.h"

namespace bm::ads {

HouseAdsSettings HouseAdsSettings::fromSettings() {
    constexpr double kLongest = 3600;
    HouseAdsSettings s;
    s.initDelay = Settings::getNumber("adSdk.initDelay", s.initDelay, 0, kLongest);
    s.initFails = Settings::getBool("adSdk.initFails", s.initFails);
    s.fillRate = Settings::getNumber("adSdk.fillRate", s.fillRate, 0, 1);
    s.loadLatency = Settings::getNumber("adSdk.loadLatency", s.loadLatency, 0, kLongest);
    s.interstitialCloseDelay =
        Settings::getNumber("adSdk.interstitialCloseDelay", s.interstitialCloseDelay, 0, kLongest);
    s.appOpenCloseDelay = Settings::getNumber("adSdk.appOpenCloseDelay", s.appOpenCloseDelay, 0, kLongest);
    s.rewardedLength = Settings::getNumber("adSdk.rewardedLength", s.rewardedLength, 0, kLongest);
    // The seed passes through a signed 64-bit integer and is limited to 32 bits, so the conversion
    // back cannot go negative.
    s.seed = static_cast<uint64_t>(
        Settings::getInteger("adSdk.seed", static_cast<int64_t>(s.seed), 0, 4294967295LL));
    // The index pairs each name with its revenue entry, so this order must match that of the
    // revenue array.
    const char* formats[kAdFormatCount] = {"banner", "mrec", "interstitial", "rewarded", "appOpen"};
    for (int i = 0; i < kAdFormatCount; ++i)
        s.revenue[i] = Settings::getNumber(std::string("adSdk.revenue.") + formats[i], s.revenue[i], 0, 1000);
    return s;
}

}  // namespace bm::ads
