// Every test engine made with installEngineSystems() gets the game's kit systems too, as the
// game's own engine does.
#include "content/RegisterSystems.h"

namespace {
[[maybe_unused]] const bool registered = (content::registerGameSystems(), true);
}  // namespace
