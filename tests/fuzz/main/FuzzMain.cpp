// One libFuzzer program per target: CMake builds this file once for each, naming the target
// in BM_FUZZ_TARGET (tests/fuzz/CMakeLists.txt).
#include <cstdlib>

#include "engine/core/Log.h"
#include "tests/fuzz/FuzzTargets.h"

namespace {

bm::fuzz::FuzzEntry chosenEntry() {
    for (const auto& target : bm::fuzz::fuzzTargets())
        if (target.name == BM_FUZZ_TARGET) return target.entry;
    std::abort();
}

}  // namespace

// The loaders log every problem they meet; millions of runs would only bury libFuzzer's report.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    bm::Log::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bm::fuzz::FuzzEntry entry = chosenEntry();
    entry(data, size);
    return 0;
}
