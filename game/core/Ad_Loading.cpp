/*
 * Runs the overlay from opening to closing: onEnable() finds the ad manager and starts fillBar(),
 * whose last step calls finish() to show the interstitial and deactivate the object.
 */
#include "game/core/Ad_Loading.h"

#include "engine/core/Clock.h"
#include "game/ads/Ads_Manager.h"

using namespace bm;

void Ad_Loading::setFill(float amount) {
    if (loadingSlider) loadingSlider->setFillAmount(amount);
}

void Ad_Loading::onEnable() {
    // In play the overlay opens over a panel that holds the game paused; its bar counts
    // frames, so it fills at time scale 0 too.
    if (!gamneplaypanel) Time::setTimeScale(1.f);
    setFill(0.f);
    md = findObjectOfType<Ads_Manager>();
    if (!md) {
        gameObject().setActive(false);
        return;
    }
    md->ShowRectBanner(ads::AdViewPosition::BottomLeft);
    startSequence(fillBar());
}

Sequence Ad_Loading::fillBar() {
    co_await nextFrame();
    fillcomplete = false;
    float fill = 0.f;
    while (fill < 1.f) {
        fill += 0.005f;
        setFill(fill);
        // The cast drops the fraction, so 0.128 would read 12%; the clamp keeps a last step that
        // overshoots 1 at 100%.
        if (loadingText)
            loadingText->text = std::to_string(static_cast<int>(Mathf::clamp01(fill) * 100.f)) + "%";
        co_await nextFrame();
    }
    fillcomplete = true;
    finish();
}

void Ad_Loading::finish() {
    // Tested first, so it wins over gamneplaypanel: the banner is hidden, time runs at 1 and the
    // hero is not activated.
    if (iteminter) {
        if (md) {
            md->showInterstitial();
            md->HideRectBanner();
        }
        setFill(0.f);
        Time::setTimeScale(1.f);
        gameObject().setActive(false);
        return;
    }
    if (md) {
        md->showInterstitial();
        if (gamneplaypanel)
            Time::setTimeScale(0.f);
        else
            md->HideRectBanner();
    }
    if (heroselection && heroselection->activeSelf() && hero) hero->setActive(true);
    setFill(0.f);
    gameObject().setActive(false);
}
