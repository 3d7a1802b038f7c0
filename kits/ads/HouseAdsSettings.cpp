#include "kits/ads/HouseAdsSettings.h"

#include "engine/core/Settings.h"
#include "kits/sdk/RangedSetting.h"

namespace bm::ads {

HouseAdsSettings HouseAdsSettings::fromSettings() {
    constexpr double kLongest = 3600;
    using sdk::rangedSetting;
    HouseAdsSettings s;
    s.initDelay = rangedSetting("adSdk.initDelay", s.initDelay, 0, kLongest);
    s.initFails = Settings::getBool("adSdk.initFails", s.initFails);
    s.fillRate = rangedSetting("adSdk.fillRate", s.fillRate, 0, 1);
    s.loadLatency = rangedSetting("adSdk.loadLatency", s.loadLatency, 0, kLongest);
    s.interstitialCloseDelay =
        rangedSetting("adSdk.interstitialCloseDelay", s.interstitialCloseDelay, 0, kLongest);
    s.appOpenCloseDelay = rangedSetting("adSdk.appOpenCloseDelay", s.appOpenCloseDelay, 0, kLongest);
    s.rewardedLength = rangedSetting("adSdk.rewardedLength", s.rewardedLength, 0, kLongest);
    s.seed = static_cast<uint64_t>(rangedSetting("adSdk.seed", static_cast<double>(s.seed), 0, 4294967295.0));
    const char* formats[kAdFormatCount] = {"banner", "mrec", "interstitial", "rewarded", "appOpen"};
    for (int i = 0; i < kAdFormatCount; ++i)
        s.revenue[i] = rangedSetting(std::string("adSdk.revenue.") + formats[i], s.revenue[i], 0, 1000);
    return s;
}

}  // namespace bm::ads
