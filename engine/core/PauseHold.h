#pragma once
// Put on a panel that pauses the game (a pause, failure or result panel): while its object is
// active the game's time stands at 0 and nothing but the panel's own closing lifts it. Slow
// motion and the resets of gameplay (a jump, a landing, a sequence's end) write the time
// scale freely; under a held pause their writes are ignored (Clock::holdPause). When the last
// holding panel goes (deactivated, destroyed, or its scene unloaded) the game runs at 1.
#include "engine/core/Behaviour.h"

namespace bm {

class PauseHold : public Behaviour {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace bm
