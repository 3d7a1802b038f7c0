#pragma once
// The preference store: saved values under case-sensitive keys, each key holding one of three
// types. Every subsystem that keeps something across runs goes through it (see Prefs for the
// facade). Implementations: MemoryPrefStore (tests, fallback) and SqlitePrefStore (on disk).
//
// Contract shared by every implementation:
// - a read of a missing key, or of a key that holds another type, gives no value;
// - a write of a key that holds another type replaces it with the new type;
// - every write is visible to every later read; nothing is ever deleted.
// Called from the main thread only: there is no locking.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bm {

enum class PrefType { Int, Float, Text };

// "int", "float", "text": the names used on disk and by the prefs tool.
const char* prefTypeName(PrefType type);
std::optional<PrefType> prefTypeFromName(std::string_view name);

struct PrefEntry {
    std::string key;
    PrefType type = PrefType::Int;
    int intValue = 0;
    float floatValue = 0.f;
    std::string textValue;
};

// Same type and bit-for-bit the same value (so -0.0 differs from 0.0 and a NaN equals itself).
bool samePrefValue(const PrefEntry& a, const PrefEntry& b);

class PrefStore {
public:
    virtual ~PrefStore() = default;

    std::optional<int> getInt(std::string_view key) const;
    std::optional<float> getFloat(std::string_view key) const;
    std::optional<std::string> getText(std::string_view key) const;
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setText(std::string_view key, std::string_view value);

    bool has(std::string_view key) const { return find(key) != nullptr; }
    std::optional<PrefType> typeOf(std::string_view key) const;

    // The entry under `key`, or null. The pointer is valid until the next write.
    virtual const PrefEntry* find(std::string_view key) const = 0;
    // Stores the entry under entry.key, replacing whatever the key held.
    virtual void put(PrefEntry entry) = 0;
    // Every entry, sorted by key (byte order).
    virtual std::vector<PrefEntry> entries() const = 0;
};

}  // namespace bm
