#pragma once
// The shipped bindings: every named axis and button the game reads, with its keyboard, mouse
// and gamepad sources. README.md ("Controls") lists the same table for players.
#include <string_view>

#include "kits/touch/Bindings.h"

namespace bm::touch {

// The table in the bindings file's own form (BindingsFile.h), so a player's file and the
// defaults are read by the same code.
std::string_view defaultBindingsText();
const Bindings& defaultBindings();

}  // namespace bm::touch
