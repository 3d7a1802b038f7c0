#include "game/world/TimeController.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineStartReset.h"
#include "game/world/GameManager.h"
#include "game/world/LiveGameManager.h"

TimeController* TimeController::ins = nullptr;
bool TimeController::starttimer = false;
namespace {
// A new run of the game starts with these as the process started with them.
const bool staticsReset = bm::resetAtEngineStart([] {
    TimeController::ins = nullptr;
    TimeController::starttimer = false;
});

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

struct Clock {
    int minutes, seconds;
};

// Whole minutes and the whole seconds past them of a time left.
Clock split(float t) {
    return {static_cast<int>(std::fabs(t / 60.f)), static_cast<int>(t) % 60};
}

}  // namespace

std::string TimeController::minutesAndSeconds(float seconds) {
    const Clock c = split(seconds);
    // Two digits each: ten minutes read "10:00", not "010:00".
    return twoDigits(c.minutes) + ":" + twoDigits(std::abs(c.seconds));
}

std::string TimeController::display(float seconds) {
    const Clock c = split(seconds);
    if (c.minutes >= 1) return minutesAndSeconds(seconds);
    return "<color=#ff0000>" + twoDigits(std::max(c.seconds, 0)) + "</color>";
}

void TimeController::onEnable() {
    ins = this;
}

void TimeController::onDestroy() {
    if (ins == this) ins = nullptr;
}

void TimeController::setTicking(bool on) {
    if (!timer) return;
    if (auto* sound = timer->getComponent<bm::AudioSource>(); sound && sound->enabled() != on)
        sound->setEnabled(on);
}

void TimeController::stop() {
    starttimer = false;
    if (ins) ins->setTicking(false);
}

void TimeController::update() {
    if (!starttimer) return;
    const float t = timeToCompleteLevel;
    if (t > 0.f) timeToCompleteLevel -= bm::Time::deltaTime();
    const bool ranOut = timeToCompleteLevel <= 0.f;
    if (timeTM) timeTM->text = display(t);
    if (timetakentext) timetakentext->text = minutesAndSeconds(timetaken);
    if (ranOut) {
        // The clock stops first: whatever the manager does next, the leg fails once.
        stop();
        if (GameManager* gm = liveGameManager("the leg's time-out", noManagerLogged_)) gm->countdownRanOut();
        return;
    }
    if (split(t).minutes == 0) setTicking(true);
}
