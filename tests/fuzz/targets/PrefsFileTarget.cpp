#include "engine/prefs/SqlitePrefStore.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/targets/FuzzScratch.h"

namespace bm::fuzz {

// The input is the whole prefs file the game finds at start. Whatever it holds, the store
// opens (setting a damaged file aside if need be), reads what it can, and takes a write.
void fuzzPrefsFile(const uint8_t* data, size_t size) {
    const std::string path = writeScratchFile("prefs.db", data, size);
    {
        SqlitePrefStore look(path, SqlitePrefStore::Access::ReadOnly);
        look.entries();
    }
    SqlitePrefStore store(path);
    for (const PrefEntry& entry : store.entries()) store.find(entry.key);
    store.setInt("Cash", 100);
    if (store.getInt("Cash") != 100) __builtin_trap();
}

}  // namespace bm::fuzz
