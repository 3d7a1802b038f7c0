/*
 * Keeps a reward within the range of int and hands it out once.
 */
#include "kits/weapons/ScoreReward.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace bm::weaponkit {

void ScoreReward::raiseReward(int amount) {
    // Summed in 64 bits: 2147483647 + 1 would overflow an int, but here clamps back to 2147483647.
    const int64_t raised = static_cast<int64_t>(moneyReward) + amount;
    moneyReward = static_cast<int>(std::clamp<int64_t>(raised, 0, std::numeric_limits<int>::max()));
}

int ScoreReward::claim() {
    if (claimed_) return 0;
    claimed_ = true;
    return moneyReward;
}

}  // namespace bm::weaponkit
