#pragma once
// Collects the warnings logged while it lives (echo stays on: they show in a failing run).
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace bm::test {

class LoggedWarnings {
public:
    LoggedWarnings() {
        id_ = Log::addListener([this](LogLevel level, const std::string& text) {
            if (level >= LogLevel::Warning) lines.push_back(text);
        });
    }
    ~LoggedWarnings() { Log::removeListener(id_); }
    LoggedWarnings(const LoggedWarnings&) = delete;
    LoggedWarnings& operator=(const LoggedWarnings&) = delete;

    // Lines that contain `text`.
    int count(const std::string& text) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(text) != std::string::npos;
        return n;
    }

    std::vector<std::string> lines;

private:
    int id_ = 0;
};

}  // namespace bm::test
