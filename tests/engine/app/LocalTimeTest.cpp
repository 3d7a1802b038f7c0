/*
 * Checks that local ticks are the wall clock moved by the zone's offset, and that the desktop
 * takes that offset from the C library. The clock source and the forced offset outlive a test, so
 * the fixture clears both after each one.
 */
#include <gtest/gtest.h>

#include "engine/app/DesktopServices.h"
#include "engine/app/LocalTime.h"

#include <cstdlib>
#include <ctime>
#include "engine/core/WallClock.h"

using namespace bm;

namespace {
struct LocalTimeTest : testing::Test {
    void TearDown() override {
        WallClock::setSource(nullptr);
        LocalTime::overrideUtcOffset(std::nullopt);
    }
};
}  // namespace

// Ticks count 100 ns from 0001-01-01 in the zone's own time; the zone moves them by its offset.
TEST_F(LocalTimeTest, TicksAreTheCalendarClockMovedByTheZone) {
    // The third row goes back five hours and keeps the fraction: 86400 - 18000 = 68400 whole
    // seconds, plus half a second's worth of ticks.
    const struct {
        double utc;
        int offset;
        std::int64_t ticks;
    } table[] = {{0.0, 0, LocalTime::kTicksAt1970},
                 {0.0, 3600, LocalTime::kTicksAt1970 + 3600LL * LocalTime::kTicksPerSecond},
                 {86400.5, -5 * 3600,
                  LocalTime::kTicksAt1970 + (86400LL - 5 * 3600) * LocalTime::kTicksPerSecond +
                      LocalTime::kTicksPerSecond / 2},
                 // 2027-01-01 00:00 UTC, a whole second: an exact count of ticks.
                 {1798761600.0, 0, 639'343'584'000'000'000}};
    for (const auto& c : table) {
        WallClock::setSource([&] { return c.utc; });
        LocalTime::overrideUtcOffset(c.offset);
        EXPECT_EQ(LocalTime::ticks(), c.ticks) << c.utc << " " << c.offset;
        EXPECT_EQ(LocalTime::utcOffsetSeconds(), c.offset);
    }
}

TEST_F(LocalTimeTest, TheDesktopAsksTheCLibrarysZoneAndHasNoClipboardWithoutAWindow) {
    DesktopServices desktop;
    // The C library takes up a changed TZ at tzset, so the call follows both the setting and the
    // unsetting.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(desktop.utcOffsetSeconds(1.8e9), 0);
    std::string error;
    EXPECT_FALSE(desktop.copyToClipboard("text", &error));
    EXPECT_FALSE(error.empty());
    unsetenv("TZ");
    tzset();
}
