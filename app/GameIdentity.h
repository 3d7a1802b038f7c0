#pragma once
// The game's identity, which the engine and kits take from here: its data folder, its
// messages, its window's title.
#include "engine/app/AppIdentity.h"

namespace app {

inline bm::AppIdentity gameIdentity() {
    return {"bruskman", "Brusk Man"};
}

}  // namespace app
