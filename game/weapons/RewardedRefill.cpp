/*
 * Hands the ads manager a callback, so the gauge fills only when that callback runs.
 */
#include "game/weapons/RewardedRefill.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/ads/Ads_Manager.h"

void RewardedRefill::request() {
    Ads_Manager* ads = Ads_Manager::instance;
    if (!ads) {
        if (!noAdsReported_) {
            noAdsReported_ = true;
            bm::Log::info(gameObject().name() + ": no ads manager; the gauge's refill video is skipped");
        }
        return;
    }
    // The callback may run after this component is gone, so it holds a Ref and checks it before
    // refilling.
    bm::Ref<RewardedRefill> self = this;
    ads->ShowRewardedVideo([self] {
        if (RewardedRefill* r = self.get()) r->refill();
    });
}

void RewardedRefill::refill() {
    if (gauge) gauge->setFillAmount(1.f);
    for (const auto& offer : offers)
        if (offer) offer->setActive(false);
}
