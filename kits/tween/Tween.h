#pragma once
// One running tween and the handle its maker keeps.
//
// A tween waits out its delay, then takes its start value (where the target is at that moment)
// and moves the target to the end value over its duration along its ease. It runs in scaled
// time (slow motion slows it, a time scale of 0 holds it) unless set to unscaled time. It ends
// when it completes, when it is killed, or, quietly and without its completion callback, when
// its target is destroyed.
//
// Settings made on the handle right after the tween is made (delay, ease, loops, time, the
// callback) apply from its first step: tweens step in the animation phase of the frame.
#include <functional>
#include <memory>
#include <string>

#include "kits/tween/Ease.h"

namespace bm::tween {

enum class LoopType {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // odd loops run back from the end value to the start value
};

struct Tween {
    // --- what it does, set by the maker ---
    std::function<bool()> alive;             // false once the target is gone
    std::function<void()> begin;             // takes the start value, when the delay is over
    std::function<void(float eased)> apply;  // puts the target at 0 (start) .. 1 (end)
    const void* target = nullptr;            // what killTweensOf() matches
    std::string what;                        // "move", "lookAt", ... for the log

    // --- settings ---
    float duration = 0.f;  // seconds; 0 jumps to the end at the first step
    float delay = 0.f;
    Ease ease = kDefaultEase;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool unscaledTime = false;
    std::function<void()> onComplete;

    // --- state ---
    float elapsed = 0.f;  // seconds since it was made, delay included
    bool started = false;
    bool finished = false;

    // Moves the tween on by `dt` seconds; returns false once it has ended.
    bool step(float dt);
    // Ends it now; with `complete` the target is put at its end value first and the
    // completion callback runs.
    void kill(bool complete);

private:
    void start();
    void complete();
};

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    TweenHandle& setDelay(float seconds);
    TweenHandle& setEase(Ease ease);
    // `count` loops in all (-1: for ever).
    TweenHandle& setLoops(int count, LoopType type = LoopType::Restart);
    // True: real time, unaffected by slow motion and pause.
    TweenHandle& setUnscaledTime(bool unscaled = true);
    TweenHandle& onComplete(std::function<void()> callback);

    // Stops the tween where it is (with `complete`: at its end value, callback run). A handle
    // of a tween that has already ended does nothing.
    void kill(bool complete = false);
    // The tween exists and has not ended.
    bool isActive() const;
    explicit operator bool() const { return isActive(); }

private:
    std::weak_ptr<Tween> tween_;
};

}  // namespace bm::tween
