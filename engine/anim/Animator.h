#pragma once
// Animator: runs an AnimatorController on its object.
//
// Every frame (phase 5, see Engine::frame) the animator system advances each enabled animator
// by the scaled frame time × `speed`; at time scale 0 nothing moves. One update:
//   1. each layer's states advance, animation events of the stretch played are sent to the
//      object (GameObject::sendMessage, once per cycle that passes an event's time), then the
//      first transition that holds starts;
//   2. the root-motion delta of layer 0 is computed and onAnimatorMove() is called on the
//      object's behaviours; when none of them overrides it and applyRootMotion is on, the
//      animator moves the object itself;
//   3. bone poses are written to the rig's transforms;
//   4. IK pass: for layers with an IK pass, goal weights are cleared, onAnimatorIK(layer) runs
//      (behaviours set goals there) and the goals bend the limbs.
//
// Bad names (unknown parameter or state, a parameter of another type) are logged once and
// ignored; reading an unknown parameter gives 0 / false.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/LayerPlayback.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace bm {

class Transform;

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

struct IKGoal {
    Vec3 position{0.f};
    Quat rotation = Quaternion::identity;
    float positionWeight = 0.f;
    float rotationWeight = 0.f;
};

class Animator : public Behaviour {
public:
    Animator() = default;

    float speed = 1.f;
    bool applyRootMotion = true;
    // The limb bone each IK goal turns (by name in the object's subtree, in goal order). A limb
    // hangs along its bone's local -y; a goal with position weight w turns the limb that share
    // of the way to point at the goal, and the rotation weight blends the limb's rotation. Read
    // when the rig is bound, at the first update after setController().
    std::array<std::string, 4> ikLimbs;

    // Starts every layer in its default state with the parameters at their defaults.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // --- parameters ---
    void setFloat(const std::string& name, float value);
    // Approaches `value` like a critically damped spring that takes about `dampTime` seconds.
    void setFloat(const std::string& name, float value, float dampTime, float deltaTime);
    float getFloat(const std::string& name) const;
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    // A trigger stays set until a transition that tests it fires (once) or it is reset.
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool getTrigger(const std::string& name) const;

    // --- states (take effect at once) ---
    // Without a time, a state that is already playing goes on; with one it restarts there.
    void play(const std::string& state, int layer = 0, std::optional<float> normalizedTime = {});
    // A fade of zero seconds switches at once.
    void crossFade(const std::string& state, float fadeSeconds, int layer = 0);
    // During a cross-fade: the state being faded into. Empty without a controller.
    const std::string& currentStateName(int layer = 0) const;
    bool isName(const std::string& state, int layer = 0) const;
    // Of the current state; counts cycles, so a looping state goes past 1.
    float normalizedTime(int layer = 0) const;
    bool isInTransition(int layer = 0) const;
    bool hasState(const std::string& state, int layer = 0) const;
    void setLayerWeight(int layer, float weight);
    float layerWeight(int layer) const;

    // --- root motion of the last update (world space) ---
    Vec3 deltaPosition() const { return deltaPosition_; }
    Quat deltaRotation() const { return deltaRotation_; }
    // Moves the object by the last update's delta whatever applyRootMotion says (for an
    // onAnimatorMove that wants the animation's own motion). A non-kinematic rigid body on the
    // object gets the motion as its velocity (delta / frame time) instead of a teleport.
    void applyBuiltinRootMotion();

    // --- IK (set inside onAnimatorIK; weights are cleared before every IK pass) ---
    void setIKPosition(AvatarIKGoal goal, Vec3 position);
    void setIKRotation(AvatarIKGoal goal, Quat rotation);
    void setIKPositionWeight(AvatarIKGoal goal, float weight);
    void setIKRotationWeight(AvatarIKGoal goal, float weight);
    Vec3 getIKPosition(AvatarIKGoal goal) const { return goals_[index(goal)].position; }
    Quat getIKRotation(AvatarIKGoal goal) const { return goals_[index(goal)].rotation; }
    float getIKPositionWeight(AvatarIKGoal goal) const { return goals_[index(goal)].positionWeight; }
    float getIKRotationWeight(AvatarIKGoal goal) const { return goals_[index(goal)].rotationWeight; }

    // The rig transform a bone curve drives (null when the rig has no such bone).
    Transform* boneTransform(const std::string& bone);

    // One update by `deltaTime` seconds of scaled time (the animator system calls it).
    void advance(float deltaTime);

    void onEnable() override;
    void onDisable() override;

private:
    static size_t index(AvatarIKGoal goal) { return static_cast<size_t>(goal); }
    // Index of a parameter of the given type, or -1 after logging once.
    int parameter(const std::string& name, AnimatorParameterType type, const char* use) const;
    int layerIndex(int layer, const char* use) const;
    int stateIndexFor(const std::string& state, int layer, const char* use) const;
    void report(const std::string& text) const;

    void collectEvents(int layer, const StateStep& step);
    void computeRootMotion();
    void bindRig();
    void writePose();
    void runIKPass();
    void applyGoal(size_t goal);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParameterValue> parameters_;
    std::vector<LayerPlayback> layers_;
    std::vector<float> layerWeights_;

    float lastDeltaTime_ = 0.f;
    Vec3 deltaPosition_{0.f};
    Quat deltaRotation_ = Quaternion::identity;
    std::array<IKGoal, 4> goals_{};

    bool rigBound_ = false;
    std::vector<Ref<Transform>> bones_;  // by the controller's bone table
    std::vector<Quat> restPose_;
    std::array<Ref<Transform>, 4> limbs_;
    // A limb that no bone curve drives goes back to its rest rotation before each IK pass, so
    // a goal bends it only while it is set.
    std::array<Quat, 4> limbRest_{};
    std::array<bool, 4> limbPosed_{};
    std::vector<Quat> pose_, layerPose_, fadingPose_;  // scratch of writePose()
    std::vector<char> touched_;
    std::vector<std::string> pendingEvents_;
    mutable bool reportedNoController_ = false;
};

}  // namespace bm
