#pragma once
// An animator controller: the state machine an Animator runs. It is data, built once in code
// and shared by every animator that uses it (a hundred pedestrians hold one controller).
//
// Build order: parameters, then each layer's states, then transitions, because a transition
// names its states and parameters and they are resolved when it is added. A name that does
// not resolve is logged once and the transition is left out: a typo in content never
// crashes the game, it only loses that transition.
//
// Layers: layer 0 is created with the controller and is the one the game queries. Higher
// layers run their own states; their bone poses override the layers below by their weight.
// Root motion comes from layer 0 alone.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace bm {

enum class AnimatorParameterType { Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.f;
    bool defaultBool = false;
};

enum class ConditionMode { Greater, Less, IsTrue, IsFalse };

struct AnimatorCondition {
    ConditionMode mode = ConditionMode::IsTrue;
    std::string parameter;
    float threshold = 0.f;
    int parameterIndex = -1;  // resolved when the transition is added

    // A bool that is true, or a trigger that is set (and is consumed when the transition fires).
    static AnimatorCondition isTrue(std::string name) { return {ConditionMode::IsTrue, std::move(name)}; }
    static AnimatorCondition isFalse(std::string name) { return {ConditionMode::IsFalse, std::move(name)}; }
    static AnimatorCondition greater(std::string name, float v) {
        return {ConditionMode::Greater, std::move(name), v};
    }
    static AnimatorCondition less(std::string name, float v) {
        return {ConditionMode::Less, std::move(name), v};
    }
};

struct TransitionDef {
    std::vector<AnimatorCondition> conditions;
    // Normalised time of the source state at which the transition may fire. On a looping state
    // below 1 it is tried once per cycle as the time passes it; otherwise from that time on.
    std::optional<float> exitTime;
    float duration = 0.1f;             // cross-fade, seconds
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorTransition {
    TransitionDef def;
    int target = -1;
};

struct StateDef {
    float speed = 1.f;  // playback speed of this state
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be empty: a pose-less wait state
    StateDef def;
    std::vector<AnimatorTransition> transitions;
    // (bone index in the controller's bone table, curve of the clip)
    std::vector<std::pair<int, const BoneCurve*>> boneCurves;

    float duration() const;
};

struct LayerDef {
    float weight = 1.f;
    bool ikPass = false;  // onAnimatorIK(layer) is called for this layer
};

struct AnimatorLayer {
    std::string name;
    LayerDef def;
    std::vector<AnimatorState> states;  // the first one added is the default state
    std::vector<AnimatorTransition> anyStateTransitions;
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name = "Controller", LayerDef baseLayer = {});

    const std::string& name() const { return name_; }

    // --- building ---
    void addFloat(std::string name, float defaultValue = 0.f);
    void addBool(std::string name, bool defaultValue = false);
    void addTrigger(std::string name);
    // Returns the new layer's index.
    int addLayer(std::string name, LayerDef def = {});
    void addState(std::string name, std::shared_ptr<const AnimationClip> clip, StateDef def = {},
                  int layer = 0);
    void addTransition(const std::string& from, const std::string& to, TransitionDef def, int layer = 0);
    void addAnyStateTransition(const std::string& to, TransitionDef def, int layer = 0);

    // --- queries ---
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    int parameterIndex(const std::string& name) const;  // -1 when absent
    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    int stateIndex(const std::string& name, int layer = 0) const;  // -1 when absent
    const std::vector<std::string>& bones() const { return bones_; }

    // Logs a bad name once for everything that shares this controller; later reports of the
    // same text are dropped.
    void reportOnce(const std::string& text) const;

private:
    bool resolveConditions(std::vector<AnimatorCondition>& conditions, const std::string& where);
    AnimatorLayer* layerAt(int layer, const std::string& what);
    void addParameter(AnimatorParameter p);

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::unordered_map<std::string, int> parameterIndex_;
    std::vector<AnimatorLayer> layers_;
    std::vector<std::string> bones_;
    mutable std::set<std::string> reported_;
};

}  // namespace bm
