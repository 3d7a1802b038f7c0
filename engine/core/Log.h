#pragma once
// The engine log. Every line goes, when a trace is open, into it as a {"type":"log"} record
// (a bug report from any build carries the log), and is echoed to stderr unless the echo is
// off (an Android release build silences its console; tests keep their output readable).
#include <functional>
#include <string>

namespace bm {

enum class LogLevel { Debug, Info, Warning, Error };

const char* logLevelName(LogLevel level);

class Log {
public:
    static void debug(const std::string& text) { write(LogLevel::Debug, text); }
    static void info(const std::string& text) { write(LogLevel::Info, text); }
    static void warning(const std::string& text) { write(LogLevel::Warning, text); }
    static void error(const std::string& text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, const std::string& text);

    // Lines below this level are dropped (default Debug: everything).
    static void setMinimumLevel(LogLevel level);
    // Echo to stderr (default on). The trace and the listeners see every line either way.
    static void setEcho(bool on);

    // Observers see every line that is written (tests, the trace). Returns an id for removal.
    using Listener = std::function<void(LogLevel, const std::string&)>;
    static int addListener(Listener listener);
    static void removeListener(int id);
};

}  // namespace bm
