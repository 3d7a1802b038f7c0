#include <string_view>

#include "engine/app/Script.h"
#include "tests/fuzz/FuzzTargets.h"

namespace bm::fuzz {

void fuzzScript(const uint8_t* data, size_t size) {
    const ScriptParse parsed = parseScript(std::string_view(reinterpret_cast<const char*>(data), size));
    // What the parser accepts must be a script the player can hold: a line number for each action.
    for (const ScriptAction& action : parsed.actions)
        if (action.line <= 0) __builtin_trap();
}

}  // namespace bm::fuzz
