#pragma once
// Runs a shell command and keeps what it printed: for the suites that check the repository's
// scripts and build settings from the outside.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace bm::test {

struct CommandResult {
    int status = -1;     // the exit status, -1 when the command did not exit normally
    std::string output;  // standard output and standard error, interleaved
};

inline CommandResult runCommand(const std::string& command) {
    CommandResult result;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> chunk{};
    size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
        result.output.append(chunk.data(), got);
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline std::string quoted(const std::string& path) {
    return "'" + path + "'";
}

}  // namespace bm::test
