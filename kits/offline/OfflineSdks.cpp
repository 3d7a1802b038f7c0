/*
 * Wires the offline SDKs together, then makes them the current ones. One clock drives the ads and
 * analytics SDKs, and one records file takes both analytics and attribution records.
 */
#include "kits/offline/OfflineSdks.h"

#include "engine/app/Application.h"
#include "engine/prefs/PrefsPath.h"
#include "kits/ads/HouseAdsScreen.h"
#include "kits/sdk/JsonLinesFile.h"
#include "kits/sdk/SdkFrameDriver.h"

namespace bm {

OfflineSdks::OfflineSdks(Engine& engine, OfflineSdkOptions options) {
    recordsPath_ = (options.folder.empty() ? userDataFolder() : options.folder) + "/" + kRecordsFile;
    std::function<bool()> internet =
        options.internet ? options.internet : [] { return Application::internetReachable(); };

    clock_ = std::make_shared<sdk::SdkClock>();
    // Both SDKs get this same object, so their lines go through one mutex and cannot interleave.
    auto records = std::make_shared<sdk::JsonLinesFile>(recordsPath_);
    ads_ = std::make_shared<ads::HouseAdsSdk>(ads::HouseAdsSettings::fromSettings(), clock_,
                                              std::move(internet));
    analytics_ = std::make_shared<analytics::LocalAnalytics>(
        analytics::LocalAnalyticsSettings::fromSettings(), clock_, records);
    attribution_ = std::make_shared<attribution::LocalAttribution>(records);

    // The driver before the screen: what the SDKs did in a frame is on the screen that frame.
    engine.addSystem<sdk::SdkFrameDriver>(engine, clock_);
    engine.addSystem<ads::HouseAdsScreen>(engine, ads_);

    // Installed last, once everything behind the SDKs is set up. The guards are declared after the
    // SDK pointers, so they are destroyed first and clear the slots before this object drops its
    // SDKs.
    adsInstalled_ = ads::AdMediation::install(ads_);
    analyticsInstalled_ = analytics::AnalyticsSdk::install(analytics_);
    attributionInstalled_ = attribution::AttributionSdk::install(attribution_);
}

}  // namespace bm
