/*
 * Converts dependency statuses to names and back through one table, so both directions agree as
 * long as each status has one row.
 */
#include "kits/analytics/AnalyticsSdk.h"

namespace bm::analytics {
namespace {

constexpr std::pair<DependencyStatus, const char*> kNames[] = {
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailableUpdateRequired, "UnavailableUpdateRequired"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
};

}  // namespace

const char* statusName(DependencyStatus status) {
    for (const auto& [s, name] : kNames)
        if (s == status) return name;
    // Reached only by a value with no row in kNames.
    return "UnavailableOther";
}

std::optional<DependencyStatus> statusFromName(const std::string& name) {
    // The match is exact, case included: "available" gives nullopt, and the caller picks its own
    // fallback.
    for (const auto& [s, n] : kNames)
        if (name == n) return s;
    return std::nullopt;
}

}  // namespace bm::analytics
