#pragma once
// 64-bit FNV-1a: the navigation cache's key and checksum, the saved values' checksums. Not
// cryptographic; it tells a changed or damaged file from the one that was written.
#include <cstddef>
#include <cstdint>

namespace bm {

struct Fnv1a {
    uint64_t value = 0xcbf29ce484222325ULL;

    void add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value ^= bytes[i];
            value *= 0x100000001b3ULL;
        }
    }
    template <class T>
    void addValue(const T& v) {
        add(&v, sizeof(v));
    }
};

}  // namespace bm
