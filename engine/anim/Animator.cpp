/*
 * Plays a controller's layers on one object and turns the result into events, root motion, bone
 * rotations and IK. The controller is shared and only read here; what changes during play sits in
 * the animator, in arrays that run parallel to the controller's parameters, layers and bones, so
 * one index serves both sides. setController() must come first, since it sizes the parameter and
 * layer arrays, while the bone arrays are filled at the first use of the rig. After that advance()
 * drives everything, and its order matters because each stage reads what the one before it left.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

namespace bm {
namespace {

// currentStateName() returns a reference, so the empty answer needs an object that outlives the
// call.
const std::string kNoState;

Quat yawRotation(float degrees) {
    return Quaternion::angleAxis(degrees, Vector3::up);
}

const char* typeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// Depth first, the root included. When several objects share a name, the first one met wins.
Transform* findInTree(Transform& root, const std::string& name) {
    if (root.gameObject().name() == name) return &root;
    for (Transform* child : root.children())
        if (Transform* t = findInTree(*child, name)) return t;
    return nullptr;
}

}  // namespace

// Discards all playback state, even when the same controller is set again. Clearing rigBound_
// makes the next bindRig() look the bones up anew; a null controller leaves no layers, and
// advance() then does nothing.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    parameters_.clear();
    layers_.clear();
    layerWeights_.clear();
    rigBound_ = false;
    deltaPosition_ = Vector3::zero;
    deltaRotation_ = Quaternion::identity;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters())
        parameters_.push_back({p.defaultFloat, p.defaultBool, 0.f});
    for (const AnimatorLayer& l : controller_->layers()) {
        // State 0 is the default. A layer without states gets -1, which the pose and name code
        // read as nothing playing.
        layers_.emplace_back().reset(l.states.empty() ? -1 : 0);
        layerWeights_.push_back(l.def.weight);
    }
}

void Animator::report(const std::string& text) const {
    if (controller_) {
        controller_->reportOnce(text);
    } else if (!reportedNoController_) {
        // Without a controller there is no reportOnce() to tell messages apart, so the first one
        // is logged and later ones are dropped whatever their text.
        reportedNoController_ = true;
        Log::warning("animator on \"" + gameObject().name() + "\" has no controller: " + text);
    }
}

int Animator::parameter(const std::string& name, AnimatorParameterType type, const char* use) const {
    const int i = controller_ ? controller_->parameterIndex(name) : -1;
    if (i < 0) {
        report(std::string(use) + " names no parameter \"" + name + "\"");
        return -1;
    }
    const AnimatorParameterType actual = controller_->parameters()[i].type;
    if (actual != type) {
        report(std::string(use) + " \"" + name + "\": the parameter is a " + typeName(actual));
        return -1;
    }
    return i;
}

int Animator::layerIndex(int layer, const char* use) const {
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) return layer;
    report(std::string(use) + " names no layer " + std::to_string(layer));
    return -1;
}

// --- parameters -------------------------------------------------------------------------

void Animator::setFloat(const std::string& name, float value) {
    if (int i = parameter(name, AnimatorParameterType::Float, "setFloat"); i >= 0) {
        parameters_[i].value = value;
        // Drops the speed left by damped calls, so the next damped call starts from rest.
        parameters_[i].dampVelocity = 0.f;
    }
}

void Animator::setFloat(const std::string& name, float value, float dampTime, float deltaTime) {
    const int i = parameter(name, AnimatorParameterType::Float, "setFloat");
    if (i < 0) return;
    ParameterValue& p = parameters_[i];
    if (dampTime <= 0.f) {
        p.value = value;
        p.dampVelocity = 0.f;
        return;
    }
    // The speed is carried in dampVelocity from call to call and each call moves the value by one
    // deltaTime, so the caller has to repeat it every frame for the value to arrive.
    p.value = Mathf::smoothDamp(p.value, value, p.dampVelocity, dampTime, deltaTime);
}

float Animator::getFloat(const std::string& name) const {
    const int i = parameter(name, AnimatorParameterType::Float, "getFloat");
    return i < 0 ? 0.f : parameters_[i].value;
}

void Animator::setBool(const std::string& name, bool value) {
    if (int i = parameter(name, AnimatorParameterType::Bool, "setBool"); i >= 0) parameters_[i].flag = value;
}

bool Animator::getBool(const std::string& name) const {
    const int i = parameter(name, AnimatorParameterType::Bool, "getBool");
    return i >= 0 && parameters_[i].flag;
}

void Animator::setTrigger(const std::string& name) {
    if (int i = parameter(name, AnimatorParameterType::Trigger, "setTrigger"); i >= 0)
        parameters_[i].flag = true;
}

void Animator::resetTrigger(const std::string& name) {
    if (int i = parameter(name, AnimatorParameterType::Trigger, "resetTrigger"); i >= 0)
        parameters_[i].flag = false;
}

bool Animator::getTrigger(const std::string& name) const {
    const int i = parameter(name, AnimatorParameterType::Trigger, "getTrigger");
    return i >= 0 && parameters_[i].flag;
}

// --- states -----------------------------------------------------------------------------

int Animator::stateIndexFor(const std::string& state, int layer, const char* use) const {
    // A valid layer also proves that there is a controller, since layers_ is empty without one;
    // the dereference below depends on this check.
    if (layerIndex(layer, use) < 0) return -1;
    const int s = controller_->stateIndex(state, layer);
    if (s < 0)
        report(std::string(use) + " names no state \"" + state + "\" on layer " + std::to_string(layer));
    return s;
}

void Animator::play(const std::string& state, int layer, std::optional<float> normalizedTime) {
    if (const int s = stateIndexFor(state, layer, "play"); s >= 0) layers_[layer].play(s, normalizedTime);
}

void Animator::crossFade(const std::string& state, float fadeSeconds, int layer) {
    if (const int s = stateIndexFor(state, layer, "crossFade"); s >= 0)
        layers_[layer].crossFade(s, fadeSeconds);
}

// The queries from here to hasState() don't log a bad layer, unlike play() and crossFade(); they
// answer empty, 0 or false.
const std::string& Animator::currentStateName(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size()) || layers_[layer].current() < 0)
        return kNoState;
    return controller_->layers()[layer].states[layers_[layer].current()].name;
}

bool Animator::isName(const std::string& state, int layer) const {
    // The empty check keeps isName("") false when nothing is playing.
    return !currentStateName(layer).empty() && currentStateName(layer) == state;
}

float Animator::normalizedTime(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0.f;
    return layers_[layer].normalisedTime();
}

bool Animator::isInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[layer].inTransition();
}

bool Animator::hasState(const std::string& state, int layer) const {
    return controller_ && controller_->stateIndex(state, layer) >= 0;
}

void Animator::setLayerWeight(int layer, float weight) {
    if (layerIndex(layer, "setLayerWeight") >= 0) layerWeights_[layer] = Mathf::clamp01(weight);
}

float Animator::layerWeight(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layerWeights_.size()) ? layerWeights_[layer] : 0.f;
}

// --- the update -------------------------------------------------------------------------

void Animator::collectEvents(int layer, const StateStep& step) {
    // A negative state means the step belongs to no state, as for the previous step when there is
    // no fade.
    if (step.state < 0 || step.to <= step.from) return;
    const auto& clip = controller_->layers()[layer].states[step.state].clip;
    if (!clip) return;
    for (const AnimationEvent& e : clip->events) {
        // Each pass of an event's time inside [from, to) sends it once: a long frame that
        // spans several cycles sends it once per cycle, and a cycle boundary never twice.
        long first = 0, last = -1;
        if (clip->loop) {
            // k is the cycle in which the event is passed. For an event at 0.25 and a step from
            // 0.5 to 2.5, first is 1 and last is 2, so it is sent for times 1.25 and 2.25. The
            // floor at 0 keeps an event at time 1 from being sent at time 0, as if a cycle had
            // ended there.
            first = std::max(0L, static_cast<long>(std::ceil(step.from - e.time)));
            last = static_cast<long>(std::ceil(step.to - e.time)) - 1;
        } else if (step.from <= e.time && e.time < step.to) {
            // Gives the loop below its single pass; otherwise last stays -1 and nothing is queued.
            last = 0;
        }
        for (long k = first; k <= last; ++k) pendingEvents_.push_back(e.function);
    }
}

void Animator::computeRootMotion() {
    const AnimatorLayer& layer = controller_->layers()[0];
    auto deltaOf = [&](const StateStep& step) -> RootDelta {
        if (step.state < 0) return {};
        const AnimatorState& state = layer.states[step.state];
        if (!state.clip) return {};
        if (state.clip->rootVelocity) {
            // The step is in cycles, so the duration turns it into seconds of clip time: with a
            // duration of 2, a step of 0.25 plays 0.5 s, and 3 m/s moves the root 1.5 m.
            const float played = (step.to - step.from) * state.duration();
            const RootVelocity v = state.clip->rootVelocity(*this);
            return {v.velocity * played, v.yawRate * played};
        }
        return state.clip->curveDelta(step.from, step.to);
    };
    const LayerPlayback& playback = layers_[0];
    RootDelta d = deltaOf(playback.currentStep());
    // During a fade both states move the root, mixed by the weight of the incoming one: at 0.25
    // the old state still gives three quarters of the motion.
    if (playback.previousStep().state >= 0) {
        const RootDelta old = deltaOf(playback.previousStep());
        const float w = playback.weight();
        d = {Vector3::lerpUnclamped(old.position, d.position, w), Mathf::lerpUnclamped(old.yaw, d.yaw, w)};
    }
    // The delta so far is in the object's frame. The position is rotated into world space, and the
    // yaw is wrapped as R * turn * inverse(R), so that multiplying it in front of the object's
    // rotation R gives R * turn, a turn about the object's own up axis.
    const Quat rotation = transform().rotation();
    deltaPosition_ = rotation * d.position;
    // No turn is exactly no turn: a rotation rebuilt from itself every frame would drift.
    deltaRotation_ = d.yaw == 0.f ? Quaternion::identity
                                  : glm::normalize(rotation * yawRotation(d.yaw) * glm::inverse(rotation));
}

void Animator::applyBuiltinRootMotion() {
    Transform& t = transform();
    Rigidbody* body = getComponent<Rigidbody>();
    if (body && body->inWorld() && !body->isKinematic()) {
        // A moving body takes the motion as its velocity: moved by hand it would teleport and
        // keep falling under gravity in between, so the animated path would sag away.
        if (lastDeltaTime_ > 0.f) body->setVelocity(deltaPosition_ / lastDeltaTime_);
        // The velocity carries the displacement alone, so the turn goes through the transform. The
        // exact comparison works because computeRootMotion() stores a true identity when there is
        // no yaw.
        if (deltaRotation_ != Quaternion::identity)
            t.setRotation(glm::normalize(deltaRotation_ * t.rotation()));
        return;
    }
    if (deltaPosition_ == Vector3::zero && deltaRotation_ == Quaternion::identity) return;
    t.setPositionAndRotation(t.position() + deltaPosition_, glm::normalize(deltaRotation_ * t.rotation()));
}

void Animator::advance(float deltaTime) {
    if (!controller_) return;
    // Kept without `speed`, because the delta already contains it: at speed 2 the root covers
    // twice the distance in the same frame time, and the body's velocity doubles as it should.
    lastDeltaTime_ = deltaTime;
    const float seconds = deltaTime * speed;
    const auto& declared = controller_->parameters();
    for (size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorLayer& layer = controller_->layers()[i];
        layers_[i].advance(layer, seconds);
        // Events and root motion are read from the steps just played, so both come before
        // fireTransition(), which may change the layer's states.
        collectEvents(static_cast<int>(i), layers_[i].currentStep());
        collectEvents(static_cast<int>(i), layers_[i].previousStep());
        if (i == 0) computeRootMotion();
        layers_[i].fireTransition(layer, parameters_, declared);
    }
    // Sent after the state machine has settled: a handler may play another state.
    std::vector<std::string> events;
    // The swap empties pendingEvents_ and gives the loop a list of its own, so nothing a handler
    // does to the animator can alter the list being walked.
    events.swap(pendingEvents_);
    for (const std::string& name : events) gameObject().sendMessage(name);

    bool handled = false;
    // Every behaviour is called even after one has claimed the move; a single claim is enough to
    // hold back the built-in motion.
    Engine::forEachBehaviour(
        gameObject(),
        [&](Behaviour& b) {
            b.onAnimatorMove();
            if (b.overridesAnimatorMove()) handled = true;
        },
        "onAnimatorMove");
    if (!handled && applyRootMotion) applyBuiltinRootMotion();

    // Posing comes after the handlers, so a state they start with play() shows in this same frame.
    // IK comes last because it turns the limbs from the pose written here, which would otherwise
    // overwrite it.
    writePose();
    runIKPass();
}

// --- rig --------------------------------------------------------------------------------

Transform* Animator::boneTransform(const std::string& bone) {
    // Bones in the controller's table come from the cached binding, which may hold null for a name
    // not found. Other names cost a search of the subtree on each call.
    bindRig();
    if (!controller_) return findInTree(transform(), bone);
    const auto& names = controller_->bones();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == bone) return bones_[i].get();
    return findInTree(transform(), bone);
}

void Animator::bindRig() {
    if (rigBound_ || !controller_) return;
    // Runs once per controller, before the first pose is written: the local rotations found now
    // become the rest pose, so they must be read before curves change them.
    rigBound_ = true;
    const auto& names = controller_->bones();
    // A bone missing from the rig keeps a null entry, so indices still match the controller's
    // table and the curves that use it.
    bones_.assign(names.size(), nullptr);
    restPose_.assign(names.size(), Quaternion::identity);
    for (size_t i = 0; i < names.size(); ++i) {
        if (Transform* t = findInTree(transform(), names[i])) {
            bones_[i] = t;
            restPose_[i] = t->localRotation();
        }
    }
    for (size_t g = 0; g < limbs_.size(); ++g) {
        Transform* limb = ikLimbs[g].empty() ? nullptr : findInTree(transform(), ikLimbs[g]);
        limbs_[g] = limb;
        limbRest_[g] = limb ? limb->localRotation() : Quaternion::identity;
        // A limb in the bone table gets its rotation from the pose each update, so writePose()
        // need not put it back to rest.
        limbPosed_[g] = std::find(names.begin(), names.end(), ikLimbs[g]) != names.end();
    }
}

void Animator::writePose() {
    bindRig();
    // Comes before the early return, as a rig without curve bones can still have IK limbs. Without
    // the reset, each frame's goal would turn the limb further from where the last one left it.
    for (size_t g = 0; g < limbs_.size(); ++g)
        if (Transform* limb = limbs_[g].get(); limb && !limbPosed_[g]) limb->setLocalRotation(limbRest_[g]);
    if (bones_.empty()) return;
    pose_ = restPose_;
    for (size_t li = 0; li < layers_.size(); ++li) {
        const LayerPlayback& playback = layers_[li];
        if (playback.current() < 0) continue;
        const AnimatorLayer& layer = controller_->layers()[li];
        // What this layer shows: its states' curves, rest pose for bones they leave alone.
        layerPose_ = restPose_;
        // Marks the bones that a curve of this layer drives. Unmarked ones are passed over below,
        // so the layers underneath show through.
        touched_.assign(bones_.size(), 0);
        auto sample = [&](int stateIndex, float time, std::vector<Quat>& out) {
            const AnimatorState& state = layer.states[stateIndex];
            // Playback time counts cycles, so a looping state at 2.25 is sampled at 0.25.
            const float t = state.clip ? state.clip->cycleTime(time) : 0.f;
            for (const auto& [bone, curve] : state.boneCurves) {
                out[bone] = curve->sample(t);
                touched_[bone] = 1;
            }
        };
        sample(playback.current(), playback.normalisedTime(), layerPose_);
        if (playback.inTransition()) {
            // Both poses start from rest, so a bone driven by just one of the two states fades to
            // or from its rest rotation.
            fadingPose_ = restPose_;
            sample(playback.previous(), playback.previousTime(), fadingPose_);
            const float w = playback.weight();
            // Normalised lerp: the same arc as slerp, paced slightly differently on wide blends,
            // at a fraction of the cost.
            for (size_t b = 0; b < layerPose_.size(); ++b)
                if (touched_[b]) layerPose_[b] = Quaternion::lerp(fadingPose_[b], layerPose_[b], w);
        }
        // Layer 0 is the base and shows in full whatever layerWeights_[0] holds. Higher layers are
        // laid over it in index order.
        const float weight = li == 0 ? 1.f : layerWeights_[li];
        if (weight <= 0.f) continue;
        for (size_t b = 0; b < pose_.size(); ++b) {
            if (!touched_[b]) continue;
            // A partial weight blends over what lower layers gave: 10° below and 30° here at
            // weight 0.5 make 20° about the same axis.
            pose_[b] = weight >= 1.f ? layerPose_[b] : Quaternion::lerp(pose_[b], layerPose_[b], weight);
        }
    }
    for (size_t b = 0; b < bones_.size(); ++b) {
        // Unchanged bones keep their cached world matrices.
        Transform* t = bones_[b].get();
        if (t && t->localRotation() != pose_[b]) t->setLocalRotation(pose_[b]);
    }
}

// --- IK ---------------------------------------------------------------------------------

void Animator::setIKPosition(AvatarIKGoal goal, Vec3 position) {
    goals_[index(goal)].position = position;
}
void Animator::setIKRotation(AvatarIKGoal goal, Quat rotation) {
    goals_[index(goal)].rotation = rotation;
}
void Animator::setIKPositionWeight(AvatarIKGoal goal, float weight) {
    goals_[index(goal)].positionWeight = Mathf::clamp01(weight);
}
void Animator::setIKRotationWeight(AvatarIKGoal goal, float weight) {
    goals_[index(goal)].rotationWeight = Mathf::clamp01(weight);
}

void Animator::runIKPass() {
    for (size_t li = 0; li < layers_.size(); ++li) {
        if (!controller_->layers()[li].def.ikPass) continue;
        // Goal positions and rotations persist, but with the weights cleared they do nothing. A
        // behaviour must set its weights in every pass to keep hold of a limb.
        for (IKGoal& g : goals_) g.positionWeight = g.rotationWeight = 0.f;
        const int layer = static_cast<int>(li);
        Engine::forEachBehaviour(
            gameObject(), [&](Behaviour& b) { b.onAnimatorIK(layer); }, "onAnimatorIK");
        // Does nothing while the rig is bound; it matters when a handler has just set another
        // controller.
        bindRig();
        // With several IK layers, each pass turns the limbs on from where the one before left
        // them.
        for (size_t g = 0; g < goals_.size(); ++g) applyGoal(g);
    }
}

void Animator::applyGoal(size_t goal) {
    const IKGoal& g = goals_[goal];
    Transform* limb = limbs_[goal].get();
    // The limb is null when its name in ikLimbs is empty or was not found in the subtree.
    if (!limb || (g.positionWeight <= 0.f && g.rotationWeight <= 0.f)) return;
    Quat rotation = limb->rotation();
    if (g.positionWeight > 0.f) {
        const Vec3 toGoal = g.position - limb->position();
        // A goal at the limb's own position gives no direction to aim along, so the aim is
        // skipped.
        if (Vector3::sqrMagnitude(toGoal) > kEpsilon * kEpsilon) {
            const Vec3 along = rotation * Vector3::down;
            const Quat aim = Quaternion::fromToRotation(along, Vector3::normalized(toGoal));
            // Takes the weighted share of the shortest turn towards the goal: 90° off at weight
            // 0.5 turns 45°. The turn is in world space, so it is multiplied in front.
            rotation = Quaternion::slerp(Quaternion::identity, aim, g.positionWeight) * rotation;
        }
    }
    // Applied after the aim, so at weight 1 the goal's rotation replaces the aim entirely.
    if (g.rotationWeight > 0.f) rotation = Quaternion::slerp(rotation, g.rotation, g.rotationWeight);
    limb->setRotation(glm::normalize(rotation));
}

// --- registration -----------------------------------------------------------------------

void Animator::onEnable() {
    if (auto* system = Engine::current().system<AnimatorSystem>()) system->add(*this);
}

void Animator::onDisable() {
    // Unlike onEnable(), this accepts that there may be no current engine, in which case there is
    // no system to leave.
    if (auto* engine = Engine::tryCurrent())
        if (auto* system = engine->system<AnimatorSystem>()) system->remove(*this);
}

}  // namespace bm
