#pragma once
// Small string helpers: the engine builds log lines and keys with these instead of <format>,
// which GCC 12 lacks.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace bm {

// Concatenates the streamed form of every argument: str("costgun", 3) == "costgun3".
template <class... Args>
std::string str(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

// Fixed-point text of a float with the given number of decimals (no locale, no exponent).
std::string fixed(double value, int decimals);

bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);
std::string trim(std::string_view text);

// The characters of a UTF-8 text, each as its whole byte sequence (what a typewriter effect
// appends one at a time). A broken sequence gives its bytes one by one.
std::vector<std::string> utf8Characters(std::string_view text);

}  // namespace bm
