/*
 * Advances a single tween and carries out the settings made through its handle. step() adds time,
 * calls start() once the delay is over, then either applies the eased position or calls
 * complete(). `finished` is the final state: step() and kill() do nothing after it. Handles hold a
 * weak pointer, so their calls have no effect once the tween is gone.
 */
#include "kits/tween/Tween.h"

#include <cmath>

namespace bm::tween {

bool Tween::step(float dt) {
    if (finished) return false;
    if (alive && !alive()) {
        finished = true;  // the target went away: nothing to finish
        return false;
    }
    elapsed += dt;
    if (elapsed < delay) return true;
    if (!started) start();
    const float run = elapsed - delay;
    // Tested before the division below; a tween without duration ends here even when set to loop
    // for ever.
    if (duration <= 0.f) {
        complete();
        return false;
    }
    const float cycles = run / duration;
    if (loops >= 0 && cycles >= static_cast<float>(loops)) {
        complete();
        return false;
    }
    const float whole = std::floor(cycles);
    float t = cycles - whole;
    // With duration 2 and no delay, 2.5 s gives 1.25 cycles: one whole loop and t = 0.25. That
    // loop is odd, so a yoyo runs it back from the end at 0.75.
    if (loopType == LoopType::Yoyo && static_cast<long long>(whole) % 2 == 1) t = 1.f - t;
    if (apply) apply(evaluate(ease, t));
    return true;
}

void Tween::start() {
    started = true;
    if (begin) begin();
}

void Tween::complete() {
    // Set before the callbacks run, so a kill() made from inside one returns at once.
    finished = true;
    // A yoyo with an even number of loops ends where it began.
    const bool backAtStart = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
    if (apply) apply(backAtStart ? 0.f : 1.f);
    if (onComplete) onComplete();
}

void Tween::kill(bool completeIt) {
    if (finished) return;
    if (completeIt && (!alive || alive())) {
        // A tween killed during its delay has not taken its start value yet, and begin() must do
        // so before the end is applied.
        if (!started) start();
        complete();
    }
    finished = true;
}

TweenHandle& TweenHandle::setDelay(float seconds) {
    if (auto t = tween_.lock()) t->delay = std::isfinite(seconds) && seconds > 0.f ? seconds : 0.f;
    return *this;
}

TweenHandle& TweenHandle::setEase(Ease ease) {
    if (auto t = tween_.lock()) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::setLoops(int count, LoopType type) {
    if (auto t = tween_.lock()) {
        t->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::setUnscaledTime(bool unscaled) {
    if (auto t = tween_.lock()) t->unscaledTime = unscaled;
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> callback) {
    if (auto t = tween_.lock()) t->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::kill(bool complete) {
    if (auto t = tween_.lock()) t->kill(complete);
}

bool TweenHandle::isActive() const {
    auto t = tween_.lock();
    return t && !t->finished;
}

}  // namespace bm::tween
