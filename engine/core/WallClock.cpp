/*
 * Reads calendar time from a replaceable source or, without one, the system clock; a mutex guards
 * the source.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <mutex>

namespace bm {
namespace {

struct WallClockState {
    std::mutex mutex;
    std::function<double()> source;
};

WallClockState& state() {
    static WallClockState s;
    return s;
}

}  // namespace

double WallClock::utcSeconds() {
    {
        std::lock_guard lock(state().mutex);
        // The source runs with the mutex held, so it must not call WallClock itself.
        if (state().source) return state().source();
    }
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void WallClock::setSource(std::function<double()> source) {
    std::lock_guard lock(state().mutex);
    state().source = std::move(source);
}

}  // namespace bm
