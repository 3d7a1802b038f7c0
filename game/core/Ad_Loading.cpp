#include "game/core/Ad_Loading.h"

#include "engine/core/Clock.h"

void Ad_Loading::onEnable() {
    bm::Time::setTimeScale(1.f);
    if (loadingSlider) loadingSlider->setFillAmount(0.f);
    // The ad manager is not part of the game yet, so there is none to find: the overlay
    // closes at once, as it does in a scene without one.
    gameObject().setActive(false);
}
