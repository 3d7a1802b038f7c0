#pragma once
// Settings the game ships with and a player or tester may override: addresses, identifiers,
// tuning. Code asks with the shipped value as the fallback; a JSON object file overrides it.
// Keys are dotted paths into the file: "links.privacy" reads {"links": {"privacy": "..."}}.
// A missing file is normal; a malformed one is logged once and ignored.
#include <string>
#include <string_view>
#include <vector>

namespace bm {

class Settings {
public:
    // Replaces the loaded overrides with the file's. Returns false (and logs) when the file
    // exists but is not a JSON object.
    static bool load(const std::string& path);
    // Overrides one value in memory (tests, the command line).
    static void set(std::string_view key, std::string_view value);
    static void clear();

    static std::string getString(std::string_view key, std::string_view fallback);
    static double getNumber(std::string_view key, double fallback);
    static bool getBool(std::string_view key, bool fallback);
    // A list of strings ("ads.TestDevices": ["a", "b"]); anything else gives the fallback.
    static std::vector<std::string> getStringList(std::string_view key,
                                                  const std::vector<std::string>& fallback);
};

}  // namespace bm
