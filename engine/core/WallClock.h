#pragma once
// Calendar time, for the few rules that count real seconds or days across pauses and restarts
// (a quiet period between ads, a daily reward). Frame time (Time) stops while the application
// is in the background; this does not. Game code reads it here and never from the C library,
// so that tests can set the time.
#include <functional>

namespace bm {

struct WallClock {
    // Seconds since 1970-01-01 00:00 UTC.
    static double utcSeconds();
    // Replaces the source (tests); an empty function goes back to the system clock.
    static void setSource(std::function<double()> source);
};

}  // namespace bm
