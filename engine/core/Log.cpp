/*
 * Filters each line by level, echoes it to stderr, then hands it to the trace and the listeners.
 * One mutex guards the settings and the listener list, which live in a single shared state.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Trace.h"

namespace bm {
namespace {

struct LogState {
    std::mutex mutex;  // SDK threads may log too
    bool echo = true;
    LogLevel minimum = LogLevel::Debug;
    int nextId = 1;
    std::vector<std::pair<int, Log::Listener>> listeners;
};

LogState& state() {
    // Built on first use, so logging works even during static initialisation.
    static LogState s;
    return s;
}

}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::write(LogLevel level, const std::string& text) {
    auto& s = state();
    // Listeners are copied under the lock and called after it is released, so one may log or
    // remove itself without deadlocking. A listener removed meanwhile can still receive this line.
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        if (level < s.minimum) return;
        if (s.echo) std::fprintf(stderr, "[%s] %s\n", logLevelName(level), text.c_str());
        for (auto& [id, l] : s.listeners) listeners.push_back(l);
    }
    Trace::log(logLevelName(level), text);
    for (auto& l : listeners) l(level, text);
}

void Log::setMinimumLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().minimum = level;
}

void Log::setEcho(bool on) {
    std::lock_guard lock(state().mutex);
    state().echo = on;
}

int Log::addListener(Listener listener) {
    std::lock_guard lock(state().mutex);
    // Ids count upwards and are not reused after a removal.
    const int id = state().nextId++;
    state().listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::removeListener(int id) {
    std::lock_guard lock(state().mutex);
    std::erase_if(state().listeners, [id](const auto& p) { return p.first == id; });
}

}  // namespace bm
