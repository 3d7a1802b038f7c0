#pragma once
// The offline analytics SDK: events go to a JSON-lines file in the user data folder and to
// the run trace as {"type":"analytics","name":N,"params":{...}}; nothing leaves the machine.
// Events sent while collection is off are dropped, as a real SDK does. Its settings (under
// "analyticsSdk.") can make the dependency check fail and make every event throw, so those
// paths can be seen.
#include <atomic>
#include <memory>
#include <string>

#include "kits/analytics/AnalyticsSdk.h"
#include "kits/sdk/JsonLinesFile.h"
#include "kits/sdk/SdkWorker.h"

namespace bm::analytics {

struct LocalAnalyticsSettings {
    DependencyStatus dependencyStatus = DependencyStatus::Available;  // what the check reports
    double dependencyCheckDelay = 0.3;                                // seconds
    bool collectionEnabled = true;                                    // before anyone sets it
    bool throwOnEvent = false;                                        // every logEvent throws AnalyticsError

    // The defaults with the settings' values on top (bad ones are reported).
    static LocalAnalyticsSettings fromSettings();
};

class LocalAnalytics final : public AnalyticsSdk {
public:
    // `file` may be null (trace only).
    LocalAnalytics(LocalAnalyticsSettings settings, std::shared_ptr<sdk::SdkClock> clock,
                   std::shared_ptr<sdk::JsonLinesFile> file);

    void checkAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void setAnalyticsCollectionEnabled(bool enabled) override { collection_ = enabled; }
    bool analyticsCollectionEnabled() const override { return collection_; }
    void logEvent(const std::string& name, const std::vector<Parameter>& parameters = {}) override;

private:
    const LocalAnalyticsSettings settings_;
    std::shared_ptr<sdk::JsonLinesFile> file_;
    std::atomic<bool> collection_;
    sdk::SdkWorker worker_;  // last: stops before the rest goes
};

}  // namespace bm::analytics
