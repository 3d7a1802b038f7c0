/*
 * Forwards each static call to the store in use at that moment, so a store installed by use()
 * serves from the next call on. Setters write to the store first and then trace the value, even
 * when it equals the one already held.
 */
#include "engine/prefs/Prefs.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Trace.h"
#include "engine/prefs/MemoryPrefStore.h"

namespace bm {
namespace {

// A local static is built on first use, so it is ready however early the first call comes.
std::shared_ptr<PrefStore>& installedStore() {
    static std::shared_ptr<PrefStore> store;
    return store;
}

template <class Value>
void traceWrite(std::string_view key, const Value& value) {
    // Tested first so that no JSON is built while tracing is off.
    if (!Trace::active()) return;
    Trace::write({{"type", "prefs"}, {"key", key}, {"value", value}});
}

}  // namespace

PrefStore& Prefs::store() {
    static MemoryPrefStore processStore;
    const auto& installed = installedStore();
    return installed ? *installed : processStore;
}

void Prefs::use(std::shared_ptr<PrefStore> store) {
    // Drops this owner of the previous store; a reference taken from store() earlier may dangle
    // afterwards.
    installedStore() = std::move(store);
}

int Prefs::getInt(std::string_view key, int defaultValue) {
    return store().getInt(key).value_or(defaultValue);
}

void Prefs::setInt(std::string_view key, int value) {
    store().setInt(key, value);
    traceWrite(key, value);
}

float Prefs::getFloat(std::string_view key, float defaultValue) {
    return store().getFloat(key).value_or(defaultValue);
}

void Prefs::setFloat(std::string_view key, float value) {
    store().setFloat(key, value);
    traceWrite(key, value);
}

std::string Prefs::getString(std::string_view key, std::string_view defaultValue) {
    // An empty text that was saved is returned as it is; only a missing key or another type gives
    // the default.
    const PrefEntry* entry = store().find(key);
    if (!entry || entry->type != PrefType::Text) return std::string(defaultValue);
    return entry->textValue;
}

void Prefs::setString(std::string_view key, std::string_view value) {
    store().setText(key, value);
    traceWrite(key, value);
}

bool Prefs::hasKey(std::string_view key) {
    return store().has(key);
}

}  // namespace bm
