#include "kits/ads/HouseAdsSettings.h"

#include "kits/sdk/SettingsFile.h"

namespace bm::ads {

HouseAdsSettings HouseAdsSettings::fromJson(const nlohmann::json& section, const std::string& where) {
    constexpr double kLongest = 3600;
    HouseAdsSettings s;
    nlohmann::json revenue;
    {
        sdk::SettingsReader r(section, where);  // reports when the block ends
        r.read("initDelay", s.initDelay, 0, kLongest);
        r.read("initFails", s.initFails);
        r.read("fillRate", s.fillRate, 0, 1);
        r.read("loadLatency", s.loadLatency, 0, kLongest);
        r.read("interstitialCloseDelay", s.interstitialCloseDelay, 0, kLongest);
        r.read("appOpenCloseDelay", s.appOpenCloseDelay, 0, kLongest);
        r.read("rewardedLength", s.rewardedLength, 0, kLongest);
        r.read("seed", s.seed);
        revenue = r.section("revenue");
    }
    sdk::SettingsReader rr(revenue, where + " revenue");
    const char* keys[kAdFormatCount] = {"banner", "mrec", "interstitial", "rewarded", "appOpen"};
    for (int i = 0; i < kAdFormatCount; ++i) rr.read(keys[i], s.revenue[i], 0, 1000);
    return s;
}

}  // namespace bm::ads
