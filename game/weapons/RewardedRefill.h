#pragma once
// The refill offer of a weapon gauge: its ad buttons ask for a rewarded video, and the reward
// fills the gauge again and hides the offer. Without an ads manager in the game the press is
// logged once and nothing is given.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace bm {
class Image;
}

class RewardedRefill : public bm::Behaviour {
public:
    bm::Ref<bm::Image> gauge;
    std::vector<bm::Ref<bm::GameObject>> offers;  // the ad buttons of this gauge

    // The ad button's press.
    void request();
    // The video's reward.
    void refill();

private:
    bool noAdsReported_ = false;
};
