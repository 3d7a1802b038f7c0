/*
 * Builds the state machine data that animators run, turning names into indices as each piece is
 * added. Layers, states, parameters and bones live in vectors, and a position in its vector is
 * what transitions, conditions and curves store, so nothing here reorders or erases an entry. A
 * piece that fails its checks is reported through reportOnce and not stored, and the build carries
 * on with the next one. Adding a state also extends one bone table that all layers share, which
 * lets curves refer to bones by number.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace bm {

float AnimatorState::duration() const {
    // A zero-length clip would make normalised time infinite; a state without a clip still
    // needs a cycle so exit times and normalised time mean something.
    constexpr float kShortest = 1.f / 120.f;
    // A 2 s clip gives 2, a state without a clip gives 1, and a clip of length 0 gives 1/120, so
    // callers can divide by the result.
    return std::max(clip ? clip->duration : 1.f, kShortest);
}

AnimatorController::AnimatorController(std::string name, LayerDef baseLayer) : name_(std::move(name)) {
    layers_.push_back({"Base Layer", baseLayer, {}, {}});
}

void AnimatorController::reportOnce(const std::string& text) const {
    // The whole text is the key: the same wrong parameter in two different transitions gives two
    // warnings, the same call repeated gives one.
    if (reported_.insert(text).second) Log::warning("animator controller \"" + name_ + "\": " + text);
}

void AnimatorController::addParameter(AnimatorParameter p) {
    if (parameterIndex_.count(p.name)) {
        reportOnce("parameter \"" + p.name + "\" is declared twice; the first one is kept");
        return;
    }
    // The size before the push is the new entry's index. The name is copied here because the next
    // line moves p away.
    parameterIndex_[p.name] = static_cast<int>(parameters_.size());
    parameters_.push_back(std::move(p));
}

void AnimatorController::addFloat(std::string name, float defaultValue) {
    addParameter({std::move(name), AnimatorParameterType::Float, defaultValue, false});
}

void AnimatorController::addBool(std::string name, bool defaultValue) {
    addParameter({std::move(name), AnimatorParameterType::Bool, 0.f, defaultValue});
}

void AnimatorController::addTrigger(std::string name) {
    addParameter({std::move(name), AnimatorParameterType::Trigger, 0.f, false});
}

int AnimatorController::addLayer(std::string name, LayerDef def) {
    layers_.push_back({std::move(name), def, {}, {}});
    return static_cast<int>(layers_.size()) - 1;
}

AnimatorLayer* AnimatorController::layerAt(int layer, const std::string& what) {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        reportOnce("no layer " + std::to_string(layer) + " for " + what);
        return nullptr;
    }
    // This points into layers_, so it must not be kept across an addLayer call, which may move the
    // layers.
    return &layers_[layer];
}

void AnimatorController::addState(std::string name, std::shared_ptr<const AnimationClip> clip, StateDef def,
                                  int layer) {
    AnimatorLayer* l = layerAt(layer, "state \"" + name + "\"");
    if (!l) return;
    // State names have to be unique only within their own layer.
    if (stateIndex(name, layer) >= 0) {
        reportOnce("state \"" + name + "\" is declared twice; the first one is kept");
        return;
    }
    AnimatorState state{std::move(name), std::move(clip), def, {}, {}};
    if (state.clip) {
        for (const BoneCurve& curve : state.clip->bones) {
            // Bones are numbered in order of first appearance: with two bones already in the
            // table, a curve for a third is appended and gets index 2, while a curve for a known
            // bone reuses its number.
            auto it = std::find(bones_.begin(), bones_.end(), curve.bone);
            if (it == bones_.end()) it = bones_.insert(bones_.end(), curve.bone);
            // The curve pointer goes into the clip itself. It stays valid because the state holds
            // the clip through its shared pointer, also after the state is moved into the layer.
            state.boneCurves.emplace_back(static_cast<int>(it - bones_.begin()), &curve);
        }
    }
    l->states.push_back(std::move(state));
}

int AnimatorController::parameterIndex(const std::string& name) const {
    auto it = parameterIndex_.find(name);
    return it == parameterIndex_.end() ? -1 : it->second;
}

int AnimatorController::stateIndex(const std::string& name, int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    const auto& states = layers_[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

bool AnimatorController::resolveConditions(std::vector<AnimatorCondition>& conditions,
                                           const std::string& where) {
    for (AnimatorCondition& c : conditions) {
        c.parameterIndex = parameterIndex(c.parameter);
        if (c.parameterIndex < 0) {
            reportOnce("transition " + where + " names no parameter \"" + c.parameter + "\"; it is left out");
            return false;
        }
        const auto type = parameters_[c.parameterIndex].type;
        const bool numeric = c.mode == ConditionMode::Greater || c.mode == ConditionMode::Less;
        // Greater and Less need a float; IsTrue and IsFalse need a bool or a trigger. Greater on a
        // bool gives true != false and is refused, while IsTrue on a trigger gives false != false
        // and passes.
        if (numeric != (type == AnimatorParameterType::Float)) {
            reportOnce("transition " + where + " tests \"" + c.parameter +
                       "\" the wrong way for its type; it is left out");
            return false;
        }
    }
    return true;
}

void AnimatorController::addTransition(const std::string& from, const std::string& to, TransitionDef def,
                                       int layer) {
    const std::string where = "\"" + from + "\" -> \"" + to + "\"";
    AnimatorLayer* l = layerAt(layer, "transition " + where);
    if (!l) return;
    const int source = stateIndex(from, layer), target = stateIndex(to, layer);
    if (source < 0 || target < 0) {
        reportOnce("transition " + where + " names a state that does not exist; it is left out");
        return;
    }
    // This works on the call's own copy of the definition, so a failure on the second condition
    // leaves nothing half resolved in the layer.
    if (!resolveConditions(def.conditions, where)) return;
    l->states[source].transitions.push_back({std::move(def), target});
}

void AnimatorController::addAnyStateTransition(const std::string& to, TransitionDef def, int layer) {
    const std::string where = "any state -> \"" + to + "\"";
    AnimatorLayer* l = layerAt(layer, "transition " + where);
    if (!l) return;
    const int target = stateIndex(to, layer);
    if (target < 0) {
        reportOnce("transition " + where + " names a state that does not exist; it is left out");
        return;
    }
    if (!resolveConditions(def.conditions, where)) return;
    l->anyStateTransitions.push_back({std::move(def), target});
}

}  // namespace bm
