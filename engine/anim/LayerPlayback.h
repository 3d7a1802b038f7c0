#pragma once
// What one layer of one animator is playing: the current state, the state it is fading out
// of, their normalised times, and the layer's part of an update (advance, then transitions).
//
// During a cross-fade the current state is the one being faded into, so "is the hero in
// Swing?" is answered yes from the moment the swing starts; the state being left still plays
// (and still fires its events) until the fade is over.
#include <optional>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace bm {

struct ParameterValue {
    float value = 0.f;         // floats
    bool flag = false;         // bools and triggers
    float dampVelocity = 0.f;  // carried between damped setFloat calls
};

// The stretch of normalised time a state moved through in the last update.
struct StateStep {
    int state = -1;
    float from = 0.f;
    float to = 0.f;
};

class LayerPlayback {
public:
    void reset(int defaultState);

    // Without a time, a state that is already playing (and not fading) goes on; with one, the
    // state starts at that normalised time. Either way any fade stops.
    void play(int state, std::optional<float> normalisedTime);
    // A fade of zero seconds or less is a play() from the start.
    void crossFade(int state, float seconds);

    // Moves the playing states on by `seconds` of animator time.
    void advance(const AnimatorLayer& layer, float seconds);
    // After advance(): fires the first transition that holds (any-state ones first, then the
    // current state's, in the order they were added), consuming its triggers. No transition
    // starts while a fade is running.
    bool fireTransition(const AnimatorLayer& layer, std::vector<ParameterValue>& parameters,
                        const std::vector<AnimatorParameter>& declared);

    int current() const { return current_; }
    float normalisedTime() const { return time_; }
    int previous() const { return previous_; }
    float previousTime() const { return previousTime_; }
    bool inTransition() const { return previous_ >= 0; }
    // Weight of the current state against the one fading out (1 when no fade runs).
    float weight() const;
    const StateStep& currentStep() const { return currentStep_; }
    const StateStep& previousStep() const { return previousStep_; }

private:
    bool holds(const AnimatorTransition& t, const AnimatorLayer& layer,
               const std::vector<ParameterValue>& parameters) const;

    int current_ = -1;
    float time_ = 0.f;
    int previous_ = -1;
    float previousTime_ = 0.f;
    float fadeElapsed_ = 0.f;
    float fadeDuration_ = 0.f;
    StateStep currentStep_;
    StateStep previousStep_;
};

}  // namespace bm
