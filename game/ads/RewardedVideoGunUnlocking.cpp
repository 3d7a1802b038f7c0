/*
 * Keeps a saved count of rewarded views per gun, and the view that reaches the target marks the
 * gun bought and shows the popup.
 */
#include "game/ads/RewardedVideoGunUnlocking.h"

#include "engine/core/EngineStartReset.h"
#include "game/core/SavedKeys.h"

RewardedVideoGunUnlocking* RewardedVideoGunUnlocking::instance = nullptr;

namespace {
const bool staticsReset = bm::resetAtEngineStart([] { RewardedVideoGunUnlocking::instance = nullptr; });
}  // namespace

void RewardedVideoGunUnlocking::awake() {
    if (!instance) instance = this;
}

void RewardedVideoGunUnlocking::onDestroy() {
    if (instance == this) instance = nullptr;
}

void RewardedVideoGunUnlocking::HandleShowResult() {
    const int views = SavedKeys::RewardedAdForGun.get(GunNum) + 1;
    SavedKeys::RewardedAdForGun.set(GunNum, views);
    // Equality gives the reward once: with a target of 3, views 1, 2 and 4 stop here.
    if (views != kViewsToUnlock) return;
    SavedKeys::GunBought.set(GunNum, 1);
    if (RewardPrefab) instantiate(*RewardPrefab);
}
