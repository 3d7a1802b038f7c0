#include "kits/analytics/LocalAnalytics.h"

#include "kits/sdk/SettingsFile.h"

namespace bm::analytics {

LocalAnalyticsSettings LocalAnalyticsSettings::fromJson(const nlohmann::json& section, const std::string& where) {
    LocalAnalyticsSettings s;
    sdk::SettingsReader r(section, where);
    std::string status = statusName(s.dependencyStatus);
    r.read("dependencyStatus", status);
    if (auto parsed = statusFromName(status))
        s.dependencyStatus = *parsed;
    else
        r.reject("dependencyStatus (Available, UnavailableMissing, UnavailableUpdateRequired, ...)");
    r.read("dependencyCheckDelay", s.dependencyCheckDelay, 0, 3600);
    r.read("collectionEnabled", s.collectionEnabled);
    r.read("throwOnEvent", s.throwOnEvent);
    return s;
}

LocalAnalytics::LocalAnalytics(LocalAnalyticsSettings settings, std::shared_ptr<sdk::SdkClock> clock,
                               std::shared_ptr<sdk::JsonLinesFile> file)
    : settings_(settings),
      file_(std::move(file)),
      collection_(settings.collectionEnabled),
      worker_(std::move(clock)) {}

void LocalAnalytics::checkAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    if (!done) return;
    worker_.post(settings_.dependencyCheckDelay, [done = std::move(done), status = settings_.dependencyStatus] { done(status); });
}

void LocalAnalytics::logEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (settings_.throwOnEvent) throw AnalyticsError("analytics is set to fail (throwOnEvent in the SDK settings)");
    if (name.empty()) throw AnalyticsError("an event needs a name");
    if (!collection_) return;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const Parameter& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    sdk::recordToFileAndTrace(file_.get(), {{"type", "analytics"}, {"name", name}, {"params", params}});
}

}  // namespace bm::analytics
