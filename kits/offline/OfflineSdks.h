#pragma once
// Our offline ad mediation, analytics and attribution SDKs, set up for one engine: they take
// their behaviour from the settings (bm::Settings, keys under "adSdk." and "analyticsSdk."),
// analytics events and attribution reports go to analytics.jsonl in the user data folder,
// the SDK clock moves with the engine's frames and the house ads are drawn on its screen.
// While this object lives the three are the installed SDKs.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "kits/ads/HouseAdsSdk.h"
#include "kits/analytics/LocalAnalytics.h"
#include "kits/attribution/LocalAttribution.h"
#include "kits/sdk/Installable.h"
#include "kits/sdk/SdkClock.h"

namespace bm {

struct OfflineSdkOptions {
    std::string folder;              // where analytics.jsonl goes; empty: the user data folder
    std::function<bool()> internet;  // main thread; empty: Application::internetReachable
};

class OfflineSdks {
public:
    static constexpr const char* kRecordsFile = "analytics.jsonl";

    explicit OfflineSdks(Engine& engine, OfflineSdkOptions options = {});
    // Uninstalls them (the engine's systems keep what they draw alive until it goes).
    ~OfflineSdks() = default;
    OfflineSdks(const OfflineSdks&) = delete;
    OfflineSdks& operator=(const OfflineSdks&) = delete;

    sdk::SdkClock& clock() { return *clock_; }
    ads::HouseAdsSdk& ads() { return *ads_; }
    analytics::LocalAnalytics& analytics() { return *analytics_; }
    const std::string& recordsPath() const { return recordsPath_; }

private:
    std::string recordsPath_;
    std::shared_ptr<sdk::SdkClock> clock_;
    std::shared_ptr<ads::HouseAdsSdk> ads_;
    std::shared_ptr<analytics::LocalAnalytics> analytics_;
    std::shared_ptr<attribution::LocalAttribution> attribution_;
    sdk::InstallGuard adsInstalled_, analyticsInstalled_, attributionInstalled_;
};

}  // namespace bm
