/*
 * Chooses a pair of neighbouring icons each time the strip is enabled and keeps it in `first` and
 * `second`, which the two tap handlers later pass to `open`. `current` is the start of the next
 * pair, so it moves on only after the present one is set.
 */
#include "game/frontend/crosspromoz.h"

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"

using namespace bm;

void crosspromoz::onEnable() {
    const int n = static_cast<int>(icons.size());
    if (n < 2) {
        if (!logged_) Log::warning("crosspromoz: " + std::to_string(n) + " icon(s); no pair to cycle");
        logged_ = true;
        first = 0;
        // -1 fails the range check in `open`, so the second icon's tap does nothing.
        second = -1;
        if (!placeholder.empty() && placeholder[0] && n == 1) placeholder[0]->sprite = icons[0];
        for (size_t slot = n == 1 ? 1 : 0; slot < placeholder.size(); ++slot)
            if (placeholder[slot]) placeholder[slot]->gameObject().setActive(false);
        return;
    }
    first = current;
    second = current + 1;
    // With 4 icons the starts are 0, 1, 2; the 3 left by the last increment is above n - 2 = 2 and
    // wraps to the pair (0, 1).
    if (current < 0 || current > n - 2) {
        current = 0;
        first = 0;
        second = 1;
    }
    if (placeholder.size() > 0 && placeholder[0]) placeholder[0]->sprite = icons[first];
    if (placeholder.size() > 1 && placeholder[1]) placeholder[1]->sprite = icons[second];
    if (auto* animator = getComponent<Animator>()) animator->play("crosspromo");
    ++current;
}

void crosspromoz::open(int index) {
    if (!Application::internetReachable()) return;
    if (index < 0 || index >= static_cast<int>(gameurls.size())) return;
    Application::openURL(gameurls[index]);
}

void crosspromoz::iconpres1() {
    open(first);
}

void crosspromoz::iconpres2() {
    open(second);
}
