#pragma once
// The analytics SDK as the game sees it, shaped like a mobile analytics SDK so that a native
// one can sit behind it on a device. The offline build installs LocalAnalytics. Main thread.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "kits/sdk/Installable.h"

namespace bm::analytics {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableUpdateRequired,
    UnavailableOther
};
const char* statusName(DependencyStatus status);
std::optional<DependencyStatus> statusFromName(const std::string& name);

struct Parameter {
    std::string name;
    std::variant<std::string, double, long long> value;
};

// What logEvent throws when the SDK cannot take an event.
class AnalyticsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AnalyticsSdk : public sdk::Installable<AnalyticsSdk> {
public:
    virtual ~AnalyticsSdk() = default;
    // Checks what the SDK needs on this device; `done` is called once, on the SDK's thread.
    virtual void checkAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    virtual void setAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual bool analyticsCollectionEnabled() const = 0;
    // Parameters keep their order. Throws AnalyticsError when the event cannot be taken.
    virtual void logEvent(const std::string& name, const std::vector<Parameter>& parameters = {}) = 0;
};

}  // namespace bm::analytics
