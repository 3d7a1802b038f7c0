#pragma once
// Settings the game ships with and a player or tester may override: addresses, identifiers,
// tuning. Code asks with the shipped value as the fallback; a JSON object file overrides it.
// Keys are dotted paths into the file: "links.privacy" reads {"links": {"privacy": "..."}}.
// A missing file is normal; a malformed one (or a directory in its place) is logged once and
// ignored.
//
// Every getter gives the fallback for an absent key. A value of the wrong type ("blocks":
// "ten", "collectionEnabled": "yes") or outside the range the caller names is reported in the
// log once per key and the fallback is used, so a typo never goes unnoticed and never reaches
// the game as a value it cannot handle (a count of -1, a float too large for an int).
// Values given on the command line are texts; they count as numbers or booleans when they
// read as one ("12", "0.5", "true").
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bm {

class Settings {
public:
    // Replaces the loaded overrides with the file's. Returns false (and logs) when the file
    // exists but is not a JSON object. A UTF-8 byte-order mark before the object is allowed.
    static bool load(const std::string& path);
    // Overrides one value in memory (tests, the command line).
    static void set(std::string_view key, std::string_view value);
    static void clear();
    // Every override in force, as one JSON object (a run's trace keeps it so the run can be
    // replayed), and the same text put back; false (nothing changed) when it is not an object.
    static std::string overridesText();
    static bool restoreOverrides(std::string_view jsonText);

    static std::string getString(std::string_view key, std::string_view fallback);
    // A finite number.
    static double getNumber(std::string_view key, double fallback);
    // A finite number from min to max.
    static double getNumber(std::string_view key, double fallback, double min, double max);
    // A whole number from min to max.
    static int64_t getInteger(std::string_view key, int64_t fallback, int64_t min, int64_t max);
    // A whole number; one outside min..max is brought to the nearer end (and reported).
    static int64_t getClampedInteger(std::string_view key, int64_t fallback, int64_t min, int64_t max);
    static bool getBool(std::string_view key, bool fallback);
    // A list of strings ("ads.TestDevices": ["a", "b"]).
    static std::vector<std::string> getStringList(std::string_view key,
                                                  const std::vector<std::string>& fallback);
};

}  // namespace bm
