#pragma once
// Counts the rewarded videos watched for one gun: the third writes "GunBought" + GunNum = 1
// and opens `RewardPrefab` (a popup made from that template). No offer of the game calls it
// yet; ShowRewardedAd() does nothing.
#include "engine/core/GameObject.h"

class RewardedVideoGunUnlocking : public bm::Behaviour {
public:
    static constexpr int kViewsToUnlock = 3;
    static RewardedVideoGunUnlocking* instance;  // the first that awoke

    int GunNum = 0;
    bm::Ref<bm::GameObject> RewardPrefab;  // optional

    void awake() override;
    void onDestroy() override;
    void ShowRewardedAd() {}
    void HandleShowResult();
};
