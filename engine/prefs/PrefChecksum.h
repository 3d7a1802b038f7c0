#pragma once
// The checksum stored beside each saved value. SQLite's own checks cover the file's structure,
// not what a cell holds: a file cut by a byte can still pass them while "Cash" 1234 reads back
// as 1024. The checksum covers the key, the type and the value, so a damaged value (or one
// moved to another key) is told from the one that was written.
#include <cstdint>

#include "engine/prefs/PrefStore.h"

namespace bm {

int64_t prefChecksum(const PrefEntry& entry);

}  // namespace bm
