#include "engine/app/LocalTime.h"

#include <atomic>
#include <cmath>

#include "engine/app/Platform.h"
#include "engine/core/WallClock.h"

namespace bm {
namespace {

constexpr int kNoOverride = 1 << 30;
std::atomic<int> overrideSeconds{kNoOverride};

}  // namespace

int LocalTime::utcOffsetSeconds() {
    const int forced = overrideSeconds.load();
    if (forced != kNoOverride) return forced;
    return deviceServices()->utcOffsetSeconds(WallClock::utcSeconds());
}

std::int64_t LocalTime::ticks() {
    const double utc = WallClock::utcSeconds();
    const int forced = overrideSeconds.load();
    const int offset = forced != kNoOverride ? forced : deviceServices()->utcOffsetSeconds(utc);
    // Whole seconds and the fraction apart, so a whole second is an exact count of ticks (a
    // double of today's seconds holds about a quarter of a microsecond).
    const double whole = std::floor(utc);
    const auto fraction =
        static_cast<std::int64_t>(std::llround((utc - whole) * static_cast<double>(kTicksPerSecond)));
    const auto seconds = static_cast<std::int64_t>(whole) + offset;
    return kTicksAt1970 + seconds * kTicksPerSecond + fraction;
}

void LocalTime::overrideUtcOffset(std::optional<int> seconds) {
    overrideSeconds.store(seconds ? *seconds : kNoOverride);
}

}  // namespace bm
