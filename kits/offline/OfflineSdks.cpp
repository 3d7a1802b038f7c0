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
    auto records = std::make_shared<sdk::JsonLinesFile>(recordsPath_);
    ads_ = std::make_shared<ads::HouseAdsSdk>(ads::HouseAdsSettings::fromSettings(), clock_,
                                              std::move(internet));
    analytics_ = std::make_shared<analytics::LocalAnalytics>(
        analytics::LocalAnalyticsSettings::fromSettings(), clock_, records);
    attribution_ = std::make_shared<attribution::LocalAttribution>(records);

    // The driver before the screen: what the SDKs did in a frame is on the screen that frame.
    engine.addSystem<sdk::SdkFrameDriver>(engine, clock_);
    engine.addSystem<ads::HouseAdsScreen>(engine, ads_);

    ads::AdMediation::install(ads_);
    analytics::AnalyticsSdk::install(analytics_);
    attribution::AttributionSdk::install(attribution_);
}

OfflineSdks::~OfflineSdks() {
    if (ads::AdMediation::current() == ads_) ads::AdMediation::install(nullptr);
    if (analytics::AnalyticsSdk::current() == analytics_) analytics::AnalyticsSdk::install(nullptr);
    if (attribution::AttributionSdk::current() == attribution_) attribution::AttributionSdk::install(nullptr);
}

}  // namespace bm
