/*
 * Runs an endless back-and-forth scale tween while enabled. The resting size is recorded only
 * once, so enabling again never mistakes a swollen size for it.
 */
#include "kits/uiextras/ScalePulse.h"

#include "engine/core/Transform.h"
#include "kits/tween/Tweens.h"

namespace bm::uiextras {

void ScalePulse::onEnable() {
    if (!restKnown_) {
        rest_ = transform().localScale();
        restKnown_ = true;
    }
    pulse_.kill();
    // Goes first because the tween starts from the scale it finds.
    transform().setLocalScale(rest_);
    pulse_ = tween::scaleTo(transform(), rest_ * scale, halfPeriod)
                 .setEase(tween::Ease::InOutSine)
                 .setLoops(-1, tween::LoopType::Yoyo)
                 .setUnscaledTime();
}

void ScalePulse::onDisable() {
    stop();
}

void ScalePulse::onDestroy() {
    pulse_.kill();
}

void ScalePulse::stop() {
    pulse_.kill();
    if (restKnown_) transform().setLocalScale(rest_);
}

}  // namespace bm::uiextras
