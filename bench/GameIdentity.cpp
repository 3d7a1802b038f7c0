// The benchmarks run the game: its data folder and its messages carry its name.
#include "app/GameIdentity.h"

namespace {
[[maybe_unused]] const bool named = (bm::setAppIdentity(app::gameIdentity()), true);
}  // namespace
