/*
 * Counts down in update, then opens an offer and hides its own object. The statics allow one
 * running countdown: the object enabled last takes `ins`, and update does nothing on the others.
 */
#include "game/frontend/RewardelayTime.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/EngineStartReset.h"
#include "game/frontend/carselection.h"

using namespace bm;

RewardelayTime* RewardelayTime::ins = nullptr;
bool RewardelayTime::starttimer = false;
namespace {
const bool staticsReset = bm::resetAtEngineStart([] {
    RewardelayTime::ins = nullptr;
    RewardelayTime::starttimer = false;
});

std::string minutesAndSeconds(int m, int s) {
    char text[32];
    std::snprintf(text, sizeof text, "0%d:%02d", m, s);
    return text;
}
}  // namespace

void RewardelayTime::onEnable() {
    ins = this;
    timeToCompleteLevel = kSeconds;
    starttimer = true;
}

void RewardelayTime::onDisable() {
    timeToCompleteLevel = kSeconds;
    // Only the current holder clears the statics; an older countdown hidden later must not stop
    // its successor.
    if (ins == this) {
        starttimer = false;
        ins = nullptr;
    }
}

void RewardelayTime::update() {
    if (!starttimer || ins != this) return;
    const int s = static_cast<int>(timeToCompleteLevel) % 60;
    const int m = static_cast<int>(std::fabs(timeToCompleteLevel / 60.f));
    if (timeToCompleteLevel > 0) timeToCompleteLevel -= Time::deltaTime();
    // The values were taken before this frame's time came off: 3.9 shows as "3", and 65 would show
    // as "01:05".
    if (timeTM) timeTM->text = m <= 0 ? std::to_string(s) : minutesAndSeconds(m, s);
    if (timetakentext)
        timetakentext->text =
            minutesAndSeconds(static_cast<int>(timetaken / 60.f), static_cast<int>(timetaken) % 60);
    if (timeToCompleteLevel > 0) return;
    starttimer = false;
    if (carselect) {
        if (carselection::ins) carselection::ins->CarsUnlock();
    } else if (loadpanel) {
        loadpanel->setActive(true);
    }
    // Hiding the object also leads to onDisable, which refills the time for the next showing.
    gameObject().setActive(false);
}
