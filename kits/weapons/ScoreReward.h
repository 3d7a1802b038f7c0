#pragma once
// The money an object is worth to whoever brings it down. Spawners raise it as they send
// tougher waves; the game claims it once, when the object is beaten, and pays it however it
// pays (the kit knows nothing of the game's purse).
#include "engine/core/Behaviour.h"

namespace bm::weaponkit {

class ScoreReward : public Behaviour {
public:
    int moneyReward = 0;

    // Adds `amount` (negative lowers it); the reward never goes below 0 nor wraps around.
    void raiseReward(int amount);
    // The reward, once: later claims give 0.
    int claim();
    bool claimed() const { return claimed_; }

private:
    bool claimed_ = false;
};

}  // namespace bm::weaponkit
