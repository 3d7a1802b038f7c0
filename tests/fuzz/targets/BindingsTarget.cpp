#include <string>

#include "kits/touch/BindingsFile.h"
#include "kits/touch/DefaultBindings.h"
#include "tests/fuzz/FuzzTargets.h"

namespace bm::fuzz {

// Both readings: over the shipped defaults (a player's file) and as a table of its own.
void fuzzBindings(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    touch::readBindings(text, touch::defaultBindings());
    touch::readBindingsTable(text);
}

}  // namespace bm::fuzz
