/*
 * Keeps the one table of fuzz targets, matched by name or walked in full.
 */
#include "tests/fuzz/FuzzTargets.h"

namespace bm::fuzz {

const std::vector<FuzzTarget>& fuzzTargets() {
    // Static, so the returned reference outlives the call.
    static const std::vector<FuzzTarget> targets = {
        {"script", fuzzScript},     {"settings", fuzzSettings},   {"bindings", fuzzBindings},
        {"navcache", fuzzNavCache}, {"prefsfile", fuzzPrefsFile}, {"image", fuzzImage},
    };
    return targets;
}

}  // namespace bm::fuzz
