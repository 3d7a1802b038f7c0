/*
 * Loads the SDK's behaviour from the settings, then answers the dependency check through a worker
 * on the SDK clock and records events on the thread that calls logEvent. The collection flag is
 * read at each event, so switching it affects later events and not those already written.
 */
#include "kits/analytics/LocalAnalytics.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace bm::analytics {

LocalAnalyticsSettings LocalAnalyticsSettings::fromSettings() {
    LocalAnalyticsSettings s;
    // The default goes in by name, so an absent setting parses back to the same status without a
    // warning.
    const std::string status =
        Settings::getString("analyticsSdk.dependencyStatus", statusName(s.dependencyStatus));
    if (auto parsed = statusFromName(status))
        s.dependencyStatus = *parsed;
    else
        Log::warning("setting analyticsSdk.dependencyStatus = " + status +
                     " is not a status (Available, UnavailableMissing, UnavailableUpdateRequired, ...); "
                     "using Available");
    s.dependencyCheckDelay =
        Settings::getNumber("analyticsSdk.dependencyCheckDelay", s.dependencyCheckDelay, 0, 3600);
    s.collectionEnabled = Settings::getBool("analyticsSdk.collectionEnabled", s.collectionEnabled);
    s.throwOnEvent = Settings::getBool("analyticsSdk.throwOnEvent", s.throwOnEvent);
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
    // The callback and the status are captured by value, so the task reads nothing from this
    // object.
    worker_.post(settings_.dependencyCheckDelay,
                 [done = std::move(done), status = settings_.dependencyStatus] { done(status); });
}

void LocalAnalytics::logEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    // Both throws come before the collection check, so a failing setup shows even with collection
    // off.
    if (settings_.throwOnEvent)
        throw AnalyticsError("analytics is set to fail (throwOnEvent in the SDK settings)");
    if (name.empty()) throw AnalyticsError("an event needs a name");
    if (!collection_) return;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // A repeated name keeps its first place but takes the last value.
    for (const Parameter& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    sdk::recordToFileAndTrace(file_.get(), {{"type", "analytics"}, {"name", name}, {"params", params}});
}

}  // namespace bm::analytics
