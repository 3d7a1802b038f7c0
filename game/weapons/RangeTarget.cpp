/*
 * Polls the health on its own object each frame; the first time it is found at zero or below, the
 * reward is claimed and the removal scheduled.
 */
#include "game/weapons/RangeTarget.h"

#include "engine/core/GameObject.h"
#include "game/combat/DamageManager.h"
#include "game/world/GameManager.h"
#include "game/world/LiveGameManager.h"
#include "kits/weapons/ScoreReward.h"

void RangeTarget::update() {
    auto* health = getComponent<DamageManager>();
    if (beaten_ || !health || health->HP > 0) return;
    // Set before the payout: update keeps running until the removal and must not pay or schedule
    // again.
    beaten_ = true;
    if (auto* reward = getComponent<bm::weaponkit::ScoreReward>())
        if (const int coins = reward->claim(); coins > 0)
            if (GameManager* gm = liveGameManager("the range target's reward", noManagerLogged_))
                gm->coinscount(coins);
    invoke(&RangeTarget::clear, clearDelay);
}

void RangeTarget::clear() {
    destroy(gameObject());
}
