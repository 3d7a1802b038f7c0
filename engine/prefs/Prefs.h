#pragma once
// The preference store as the game uses it: static reads with the default the caller gives,
// and writes that are saved at once. Reading a key with another type than it holds gives the
// default. Every write is also a {"type":"prefs","key":K,"value":V} trace record.
//
// The application installs the store on disk at start (use(std::make_shared<SqlitePrefStore>(
// defaultPrefsPath()))); until then, and in tests that install nothing, a process-wide memory
// store serves. Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PrefStore.h"

namespace bm {

class Prefs {
public:
    static int getInt(std::string_view key, int defaultValue = 0);
    static void setInt(std::string_view key, int value);
    static float getFloat(std::string_view key, float defaultValue = 0.f);
    static void setFloat(std::string_view key, float value);
    static std::string getString(std::string_view key, std::string_view defaultValue = {});
    static void setString(std::string_view key, std::string_view value);
    // True when the key holds a value of any type.
    static bool hasKey(std::string_view key);

    // Installs the store every later call uses; null goes back to the process-wide memory store
    // (which keeps what was written to it).
    static void use(std::shared_ptr<PrefStore> store);
    static PrefStore& store();
};

}  // namespace bm
