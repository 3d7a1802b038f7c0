#include "engine/core/Settings.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/targets/FuzzScratch.h"

namespace bm::fuzz {

// The file is loaded, then read through every kind of getter on keys a small file may hold.
void fuzzSettings(const uint8_t* data, size_t size) {
    Settings::load(writeScratchFile("settings.json", data, size));
    for (const char* key : {"a", "a.b", "links.privacy", "ads.TestDevices", "", "."}) {
        Settings::getString(key, "x");
        Settings::getNumber(key, 1.0);
        Settings::getNumber(key, 1.0, -10.0, 10.0);
        Settings::getInteger(key, 1, -10, 10);
        Settings::getClampedInteger(key, 1, 0, 5);
        Settings::getBool(key, false);
        Settings::getStringList(key, {});
    }
    Settings::clear();
}

}  // namespace bm::fuzz
