#include "engine/prefs/PrefChecksum.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "engine/core/Fnv1a.h"

namespace bm {

int64_t prefChecksum(const PrefEntry& entry) {
    Fnv1a h;
    h.add(entry.key.data(), entry.key.size());
    const char* type = prefTypeName(entry.type);
    h.add(type, std::strlen(type) + 1);  // with its terminator: the key and type stay apart
    switch (entry.type) {
        case PrefType::Int:
            h.addValue(static_cast<int32_t>(entry.intValue));
            break;
        case PrefType::Float:
            // The file keeps every NaN as NULL, which reads back as the one quiet NaN.
            h.addValue(std::isnan(entry.floatValue) ? uint32_t{0x7fc00000}
                                                    : std::bit_cast<uint32_t>(entry.floatValue));
            break;
        case PrefType::Text:
            h.add(entry.textValue.data(), entry.textValue.size());
            break;
    }
    return std::bit_cast<int64_t>(h.value);
}

}  // namespace bm
