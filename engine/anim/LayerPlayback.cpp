/*
 * Tracks one layer's playback as a current state and, during a fade, the previous one. An update
 * calls advance() first, which moves both times on and records the stretch each covered, then
 * fireTransition(), which tests exit times against the current state's stretch. A transition that
 * fires ends in crossFade(), the same path a direct request takes. A previous_ of -1 means that no
 * fade runs.
 */
#include "engine/anim/LayerPlayback.h"

#include <cmath>

namespace bm {

void LayerPlayback::reset(int defaultState) {
    *this = {};
    current_ = defaultState;
    currentStep_.state = defaultState;
}

void LayerPlayback::play(int state, std::optional<float> normalisedTime) {
    // Worked out before previous_ is cleared, because inTransition() reads it. A state that is
    // still fading in therefore starts again from 0.
    const bool continuing = !normalisedTime && state == current_ && !inTransition();
    previous_ = -1;
    previousStep_ = {};
    fadeElapsed_ = fadeDuration_ = 0.f;
    if (continuing) return;
    current_ = state;
    time_ = normalisedTime.value_or(0.f);
    // An empty stretch: until advance() runs, no per-cycle exit time counts as passed.
    currentStep_ = {state, time_, time_};
}

void LayerPlayback::crossFade(int state, float seconds) {
    if (seconds <= 0.f) {
        play(state, 0.f);
        return;
    }
    // Only two states are held, so a fade started during another one drops the older outgoing
    // state at once.
    previous_ = current_;
    previousTime_ = time_;
    previousStep_ = {previous_, time_, time_};
    current_ = state;
    time_ = 0.f;
    currentStep_ = {state, 0.f, 0.f};
    fadeElapsed_ = 0.f;
    fadeDuration_ = seconds;
}

float LayerPlayback::weight() const {
    if (!inTransition() || fadeDuration_ <= 0.f) return 1.f;
    // 0.05 s into a 0.2 s fade gives 0.25.
    return Mathf::clamp01(fadeElapsed_ / fadeDuration_);
}

void LayerPlayback::advance(const AnimatorLayer& layer, float seconds) {
    if (current_ < 0) return;
    // Cycles per second: speed 2 on a 0.5 s clip gives 4, so 0.1 s adds 0.4. Times are not
    // wrapped, and 2.3 means the third cycle.
    auto rate = [&](int s) { return layer.states[s].def.speed / layer.states[s].duration(); };
    const float before = time_;
    time_ += seconds * rate(current_);
    currentStep_ = {current_, before, time_};
    if (!inTransition()) {
        previousStep_ = {};
        return;
    }
    const float prevBefore = previousTime_;
    previousTime_ += seconds * rate(previous_);
    previousStep_ = {previous_, prevBefore, previousTime_};
    fadeElapsed_ += seconds;
    // The fading state keeps its step for this update (its events and root motion still
    // count); from the next update on it is gone.
    if (fadeElapsed_ >= fadeDuration_) {
        previous_ = -1;
        fadeElapsed_ = fadeDuration_ = 0.f;
    }
}

bool LayerPlayback::holds(const AnimatorTransition& t, const AnimatorLayer& layer,
                          const std::vector<ParameterValue>& parameters) const {
    if (t.def.exitTime) {
        const float exit = *t.def.exitTime;
        const auto& clip = layer.states[current_].clip;
        const bool perCycle = clip && clip->loop && exit < 1.f;
        if (perCycle) {
            // Passed k + exit for some whole k during this update's step (from, to].
            const float k = std::floor(currentStep_.to - exit);
            // With exit 0.9, a step from 0.8 to 0.95 gives k = 0 and 0.9 > 0.8, so it holds. The
            // next step, from 0.95 to 1.2, also gives k = 0, but 0.9 is not above 0.95, so it
            // fails until 1.9 is passed.
            if (!(k >= 0.f && k + exit > currentStep_.from)) return false;
        } else if (currentStep_.to < exit) {
            return false;
        }
    }
    for (const AnimatorCondition& c : t.def.conditions) {
        const ParameterValue& v = parameters[c.parameterIndex];
        switch (c.mode) {
            case ConditionMode::Greater:
                if (!(v.value > c.threshold)) return false;
                break;
            case ConditionMode::Less:
                if (!(v.value < c.threshold)) return false;
                break;
            case ConditionMode::IsTrue:
                if (!v.flag) return false;
                break;
            case ConditionMode::IsFalse:
                if (v.flag) return false;
                break;
        }
    }
    return true;
}

bool LayerPlayback::fireTransition(const AnimatorLayer& layer, std::vector<ParameterValue>& parameters,
                                   const std::vector<AnimatorParameter>& declared) {
    if (current_ < 0 || inTransition()) return false;
    const AnimatorTransition* chosen = nullptr;
    for (const AnimatorTransition& t : layer.anyStateTransitions) {
        if (t.target == current_ && !t.def.canTransitionToSelf) continue;
        if (holds(t, layer, parameters)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen) {
        for (const AnimatorTransition& t : layer.states[current_].transitions) {
            if (holds(t, layer, parameters)) {
                chosen = &t;
                break;
            }
        }
    }
    if (!chosen) return false;
    // Only the chosen transition's triggers are cleared; other triggers stay set for a later
    // update.
    for (const AnimatorCondition& c : chosen->def.conditions)
        if (declared[c.parameterIndex].type == AnimatorParameterType::Trigger)
            parameters[c.parameterIndex].flag = false;
    crossFade(chosen->target, chosen->def.duration);
    return true;
}

}  // namespace bm
