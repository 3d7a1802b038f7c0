#pragma once
// The player's local date and time: the calendar clock (WallClock) moved by the device's time
// zone (DeviceServices::utcOffsetSeconds). Rules that count in the player's own days read it
// here. Tests set both halves: the instant through WallClock::setSource, the zone here.
#include <cstdint>
#include <optional>

namespace bm {

struct LocalTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // Ticks from 0001-01-01 00:00 to 1970-01-01 00:00.
    static constexpr std::int64_t kTicksAt1970 = 621'355'968'000'000'000;

    // Local time as 100-ns ticks since 0001-01-01 00:00 (the count saved progress keeps).
    static std::int64_t ticks();
    // The zone's offset from UTC now, in seconds.
    static int utcOffsetSeconds();
    // Tests: a fixed zone; nullopt asks the device again.
    static void overrideUtcOffset(std::optional<int> seconds);
};

}  // namespace bm
