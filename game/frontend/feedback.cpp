/*
 * Clears the stars whenever the panel is enabled, then lights them up to the chosen rating and
 * either closes the panel or shows `ok`.
 */
#include "game/frontend/feedback.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "game/core/GameLinks.h"

using namespace bm;

namespace {
// `count` is a number of stars, not an index: 3 lights stars 0, 1 and 2.
void light(std::vector<Ref<Image>>& stars, int count) {
    for (int n = 0; n < static_cast<int>(stars.size()); ++n)
        if (stars[n]) stars[n]->setEnabled(n < count);
}
}  // namespace

void feedback::onEnable() {
    light(stars, 0);
    if (ok) ok->setActive(false);
}

void feedback::starfeedback(int starindex) {
    light(stars, starindex);
    if (starindex > 3) {
        Log::info("Review Given!!!");
        // A good rating is worth most where other players read it.
        if (Application::internetReachable()) Application::openURL(GameLinks::thisGame());
        gameObject().setActive(false);
        return;
    }
    if (ok) ok->setActive(true);
}
