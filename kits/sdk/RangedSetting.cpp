/*
 * Reads a numeric setting and returns it only when it lies within the caller's limits, both
 * included; otherwise the fallback is returned.
 */
#include "kits/sdk/RangedSetting.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace bm::sdk {

double rangedSetting(std::string_view key, double fallback, double min, double max) {
    // NaN as the default marks an absent key, which then falls back without a warning.
    const double value = Settings::getNumber(key, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(value)) return fallback;  // absent (or not a number): the shipped value
    if (value >= min && value <= max) return value;
    Log::warning("setting " + std::string(key) + " = " + std::to_string(value) + " is outside " +
                 std::to_string(min) + " to " + std::to_string(max) + "; using " + std::to_string(fallback));
    return fallback;
}

}  // namespace bm::sdk
