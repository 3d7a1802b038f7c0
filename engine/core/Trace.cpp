/*
 * Sends each record to one process-wide file and to the listeners, all under one recursive mutex.
 * The active flag mirrors whether either exists; it is atomic, so write() can return early without
 * taking the lock.
 */
#include "engine/core/Trace.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace bm {
namespace {

struct TraceState {
    std::recursive_mutex mutex;  // a listener may write a record of its own
    std::FILE* file = nullptr;
    int nextId = 1;
    std::vector<std::pair<int, Trace::Listener>> listeners;
    Trace::ClockSource clock;
    std::atomic<bool> active{false};
};

TraceState& state() {
    static TraceState s;
    return s;
}

// Must run, with the lock held, after each change to the file or the listeners, or write() would
// act on a stale flag.
void refreshActive(TraceState& s) {
    s.active = s.file != nullptr || !s.listeners.empty();
}

}  // namespace

bool Trace::open(const std::string& path, std::string* error) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // The old file is closed first, so a failed open leaves no file at all; listeners stay
    // attached.
    if (s.file) std::fclose(s.file);
    s.file = std::fopen(path.c_str(), "w");
    refreshActive(s);
    if (!s.file && error) *error = "cannot write the trace file " + path;
    return s.file != nullptr;
}

void Trace::close() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    refreshActive(s);
}

bool Trace::active() {
    return state().active;
}

void Trace::write(nlohmann::json record) {
    auto& s = state();
    if (!s.active) return;
    std::lock_guard lock(s.mutex);
    long long frame = 0;
    double t = 0;
    if (s.clock) s.clock(frame, t);
    // Values the caller already put in the record win over the clock's.
    if (!record.contains("frame")) record["frame"] = frame;
    if (!record.contains("t")) record["t"] = t;
    if (s.file) {
        const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        std::fputs(line.c_str(), s.file);
        std::fputc('\n', s.file);
        std::fflush(s.file);
    }
    // Copy: a listener may remove itself.
    auto listeners = s.listeners;
    // The file was written first, so a record a listener writes from here lands after this one. A
    // listener removed during the loop still receives this record, because the copy is what is
    // walked.
    for (auto& [id, l] : listeners) l(record);
}

void Trace::log(const char* level, const std::string& text) {
    if (!active()) return;
    write({{"type", "log"}, {"level", level}, {"text", text}});
}

int Trace::addListener(Listener listener) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Ids only count up, so an old id does not come to name a newer listener.
    const int id = s.nextId++;
    s.listeners.emplace_back(id, std::move(listener));
    refreshActive(s);
    return id;
}

void Trace::removeListener(int id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](const auto& p) { return p.first == id; });
    refreshActive(s);
}

void Trace::setClockSource(ClockSource source) {
    std::lock_guard lock(state().mutex);
    state().clock = std::move(source);
}

}  // namespace bm
