#pragma once
// An animation clip: data made in code (there are no imported animation files).
//
// Times inside a clip are normalised: 0 is the start, 1 the end of one cycle. A clip carries
//   - root motion, either as a curve of the root's position and yaw over one cycle, or as a
//     velocity computed from the animator's parameters every update (blend-tree-like
//     locomotion: the speed follows the inputs instead of a fixed path);
//   - events: a named method called on the animator's object at a normalised time;
//   - bone curves: keyframed local rotations per named bone of a simple rig.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace bm {

class Animator;

// Root pose of the clip at a normalised time: position in metres in the clip's own frame
// (z forward), yaw in degrees (positive turns right).
struct RootKey {
    float time = 0.f;
    Vec3 position{0.f};
    float yaw = 0.f;
};

// Velocity-driven root motion, in the object's local frame: metres and degrees per second
// of clip time (so the animator's speed scales it like a curve's displacement).
struct RootVelocity {
    Vec3 velocity{0.f};
    float yawRate = 0.f;
};
using RootVelocityFunction = std::function<RootVelocity(const Animator&)>;

struct BoneKey {
    float time = 0.f;
    Quat rotation = Quaternion::identity;
};

struct BoneCurve {
    std::string bone;
    std::vector<BoneKey> keys;  // sorted by time

    // Interpolates the neighbouring keys along the shortest arc (normalised lerp); held flat
    // outside them.
    Quat sample(float t) const;
};

struct AnimationEvent {
    float time = 0.f;      // normalised
    std::string function;  // message name sent to the object (GameObject::sendMessage)
};

// Root displacement over a stretch of clip time, in the clip's frame at the stretch's start.
struct RootDelta {
    Vec3 position{0.f};
    float yaw = 0.f;
};

struct AnimationClip {
    std::string name;
    float duration = 1.f;  // seconds of one cycle
    bool loop = false;
    std::vector<RootKey> rootCurve;     // sorted by time; empty means no curve
    RootVelocityFunction rootVelocity;  // when set, used instead of the curve
    std::vector<AnimationEvent> events;
    std::vector<BoneCurve> bones;

    bool hasRootMotion() const { return rootVelocity || rootCurve.size() >= 2; }

    // Root pose inside one cycle (t clamped to [0, 1]).
    RootKey sampleRoot(float t) const;
    // Displacement of the curve between two unbounded normalised times. A looping clip adds
    // one cycle's displacement for every wrap; a clip that does not loop holds its last pose.
    RootDelta curveDelta(float from, float to) const;
    // Where the normalised time wraps into one cycle for sampling poses.
    float cycleTime(float normalisedTime) const;
};

}  // namespace bm
