#pragma once
// The walker of one pedestrian: wanders the navigation mesh from one random point to the
// next, stops and turns to face the hero when he comes within kFaceHeroDistance, and falls as
// a ragdoll when a vehicle faster than kKnockDownSpeed hits him.
//
// It acts on one of its own physics steps in `interval` (so a crowd shares the load), and only
// while the agent is on the mesh. The agent moves the pedestrian's position; the body
// (ThirdPersonCharacter1) turns and animates him. A knock-down does not go through the health
// component: nothing is dropped and no offence counted; the walker and the agent leave, the
// ragdoll falls and the pedestrian is gone kRemoveDelay seconds later.
//
// The hero is the traffic controller's player. Without a mesh to pick a target on (an empty
// triangulation, a sample that finds nothing) he keeps his place.
#include <functional>
#include <limits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"

class ThirdPersonCharacter1;
namespace bm {
class Transform;
}

class AICharacterControl : public bm::Behaviour {
public:
    static constexpr float kFaceHeroDistance = 10.f;  // m
    static constexpr float kKnockDownSpeed = 10.f;    // m/s of the vehicle, to be exceeded
    static constexpr float kRemoveDelay = 10.f;       // s from the knock-down
    static constexpr float kRestSpeed = 0.1f;         // m/s: below it he picks a new target
    static constexpr int kTargetAreaMask = 1;
    // Targets are drawn within this many metres of him (inside the mesh's bounds): a city is
    // too big to stroll across, and paths to its far side would keep the crowd waiting for
    // their planning.
    static constexpr float kWanderRange = 30.f;

    bm::Ref<bm::NavMeshAgent> agent;
    bm::Ref<ThirdPersonCharacter1> character;
    bm::Ref<bm::Transform> playerRoot;  // root of the ragdoll's bones
    std::vector<bm::ClipRef> deathSoundClips;
    bm::Vec3 minBoundsPoint{0.f};
    bm::Vec3 maxBoundsPoint{0.f};
    // Distance between the corners; negative until the bounds are computed.
    float boundsSize = -std::numeric_limits<float>::infinity();
    bool findTarget = false;
    int interval = 3;  // below 1 counts as 1
    // Farther than this from the hero he is only a figure in the distance: his animator rests
    // and his agent stops looking for ways round the others. 0: never.
    float simplifyBeyond = 45.f;
    // Makes the ragdoll's bodies under the given pedestrian the first time the ragdoll is
    // switched on. A crowd whose every bone carried a body following the animation would pay
    // for a thousand bodies on every physics step; empty: the bodies are there from the start.
    std::function<void(bm::GameObject&)> makeRagdoll;

    // Picks a new wander target once the agent has come to rest.
    virtual void MuckAbout();
    // A random point of the navigation mesh; where he stands when the mesh offers none.
    bm::Vec3 GetRandomTargetPoint();
    // True: the bones under playerRoot are simulated and collide; false: they follow the
    // animation and collide with nothing.
    void DisableRagdoll(bool on);

    bool knockedDown() const { return knockedDown_; }

    void start() override;
    void onEnable() override;
    void fixedUpdate() override;
    void onCollisionEnter(const bm::Collision& collision) override;

private:
    void computeBounds();
    void knockDown();
    // The traffic controller's player; none without a controller.
    static bm::Transform* hero();
    void faceHero(const bm::Transform& hero);
    void simplify(bool far);

    int steps_ = 0;
    // A stream of his own: a crowd drawing targets from the shared one would change what
    // everything else in the game draws.
    bm::Rng rng_;
    bool knockedDown_ = false;
    bool simplified_ = false;
    bool noMeshLogged_ = false;
};
