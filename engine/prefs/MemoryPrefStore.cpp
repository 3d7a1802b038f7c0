/*
 * Keeps the entries in a map ordered by key, so the full listing comes out sorted with no further
 * work.
 */
#include "engine/prefs/MemoryPrefStore.h"

#include <utility>

namespace bm {

const PrefEntry* MemoryPrefStore::find(std::string_view key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

void MemoryPrefStore::put(PrefEntry entry) {
    const auto it = entries_.find(entry.key);
    if (it != entries_.end()) {
        it->second = std::move(entry);
    } else {
        // The map key is a copy because the stored entry keeps its own key, which entries() hands
        // back.
        std::string key = entry.key;
        entries_.emplace(std::move(key), std::move(entry));
    }
}

std::vector<PrefEntry> MemoryPrefStore::entries() const {
    std::vector<PrefEntry> all;
    all.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) all.push_back(entry);
    return all;
}

}  // namespace bm
