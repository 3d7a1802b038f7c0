#pragma once
// The parsers and loaders that read what a player's disk or a hand edit can hold, each behind
// one entry point that takes arbitrary bytes. The libFuzzer programs (tests/fuzz/main) and the
// regression suite (FuzzRegressionTest) call the same functions, so a crash the fuzzer found
// is replayed by the normal tests once its input is kept under tests/fuzz/regressions/<name>/.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace bm::fuzz {

using FuzzEntry = void (*)(const uint8_t* data, size_t size);

struct FuzzTarget {
    std::string_view name;  // also the folder of its corpus and regressions
    FuzzEntry entry;
};

void fuzzScript(const uint8_t* data, size_t size);
void fuzzSettings(const uint8_t* data, size_t size);
void fuzzBindings(const uint8_t* data, size_t size);
void fuzzNavCache(const uint8_t* data, size_t size);
void fuzzPrefsFile(const uint8_t* data, size_t size);
void fuzzImage(const uint8_t* data, size_t size);

const std::vector<FuzzTarget>& fuzzTargets();

}  // namespace bm::fuzz
