#pragma once
// A preference store that lives as long as the process: the store of tests, the one the game
// uses when no other is installed, and the copy SqlitePrefStore reads from.
#include <functional>
#include <map>

#include "engine/prefs/PrefStore.h"

namespace bm {

class MemoryPrefStore final : public PrefStore {
public:
    const PrefEntry* find(std::string_view key) const override;
    void put(PrefEntry entry) override;
    std::vector<PrefEntry> entries() const override;

private:
    std::map<std::string, PrefEntry, std::less<>> entries_;
};

}  // namespace bm
