#pragma once
// The run trace: JSON lines, one record a line, each with "type", "frame" and "t" (unscaled
// seconds since start by the engine clock). It is how players report bugs and how tests and
// testers check a run. Records are written in the order they happen; the file is flushed
// after every record so a killed process leaves a readable trace.
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace bm {

class Trace {
public:
    // Opens (truncates) the trace file. Returns false with a message in `error` on failure.
    static bool open(const std::string& path, std::string* error = nullptr);
    static void close();
    // True when a file is open or a listener is attached: callers may skip building records.
    static bool active();

    // Adds "frame" and "t" (when absent) and writes the record.
    static void write(nlohmann::json record);

    // Shorthands for the records the engine itself writes.
    static void log(const char* level, const std::string& text);

    // Every record also goes to listeners (tests read the trace this way). Returns an id.
    using Listener = std::function<void(const nlohmann::json&)>;
    static int addListener(Listener listener);
    static void removeListener(int id);

    // Where "frame" and "t" come from; the engine installs this. Without it both are 0.
    using ClockSource = std::function<void(long long& frame, double& t)>;
    static void setClockSource(ClockSource source);
};

}  // namespace bm
