// Every test engine made with installEngineSystems() gets the game's kit systems too, as the
// game's own engine does; and the test program is the game as far as names go (its data
// folder, its messages).
#include "app/GameIdentity.h"
#include "content/RegisterSystems.h"

namespace {
[[maybe_unused]] const bool registered =
    (content::registerGameSystems(), bm::setAppIdentity(app::gameIdentity()), true);
}  // namespace
