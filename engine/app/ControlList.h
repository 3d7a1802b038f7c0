#pragma once
// What a script can drive in the running scene (`--scene NAME --list-controls`): the
// named buttons and axes the game reads, and every object a `tap` can name (its buttons and
// toggles), with why a tap on it would be refused right now (hidden, covered, ...).
#include <cstdio>

#include "engine/input/ControlNames.h"

namespace bm {

void printControls(std::FILE* out, const ControlNames& controls);

}  // namespace bm
