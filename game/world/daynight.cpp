/*
 * Runs the day-night cycle as timed calls in which night() and day() schedule each other: night at
 * 40 s, day at 100 s, night at 160 s.
 */
#include "game/world/daynight.h"

using namespace bm;

void daynight::start() {
    if (sky1) {
        sky1->setFloat("_CubemapTransition", 0.f);
        sky1->setFloat("_FogIntensity", 1.f);
    }
    invoke(&daynight::night, kFirstNight);
}

void daynight::change(const char* state) {
    dnchk = true;
    if (Animator* a = daynigthz.get()) {
        a->setEnabled(true);
        a->play(state, 0, 0.f);
    }
    // The 7 s transition ends well before the next change at 60 s, so this call cannot cut off a
    // later animation.
    invoke(&daynight::animoff, kTransition);
}

void daynight::night() {
    change("night");
    invoke(&daynight::day, kHalfDay);
}

void daynight::day() {
    change("day");
    invoke(&daynight::night, kHalfDay);
}

void daynight::animoff() {
    if (Animator* a = daynigthz.get()) a->setEnabled(false);
    dnchk = false;
}

void daynight::fixedUpdate() {
    if (!dnchk || !sky1) return;
    sky1->setFloat("_CubemapTransition", changingvalue);
    sky1->setFloat("_FogIntensity", fog - changingvalue);
}
