#pragma once
// An object that walks the navigation mesh: give it a destination and it plans a path and
// steers along it, avoiding other agents (DetourCrowd underneath).
//
// When it moves: agents advance once a frame in the animate phase, after every update() and
// the timed sequences and before lateUpdate(), with the scaled frame time (so they stand
// still at time scale 0). With updatePosition the agent then writes its position into the
// transform; with updateRotation it turns the transform towards its velocity at angularSpeed.
//
// Placement: an agent joins the mesh at its transform's position when the mesh exists and
// the object is close enough to it (the box the path queries match points in: twice the
// mesh's agent radius, at least 1 m, sideways; its agent height, at least 2 m, up and down);
// until then isOnNavMesh() is false and it retries every frame, logging the fault once.
// Moving the transform from outside puts the agent where the transform is, keeping its
// destination; warp() does the same and drops the path.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshInput.h"
#include "engine/nav/NavMeshPath.h"

namespace bm {

class NavigationSystem;

// How hard an agent looks for a way round the others: each step up samples more velocities.
// A crowd of extras steers well enough with Low at a fraction of High's cost.
enum class ObstacleAvoidance { None, Low, Medium, High };

class NavMeshAgent final : public Behaviour {
public:
    NavMeshAgent() = default;
    // A copy has the settings, not the place in the crowd or the path.
    NavMeshAgent(const NavMeshAgent& other);

    // --- settings, read every frame ---
    float speed = 3.5f;          // metres per second
    float angularSpeed = 120.f;  // degrees per second
    float acceleration = 8.f;    // metres per second squared
    float stoppingDistance = 0.f;
    float radius = 0.5f;
    float height = 2.f;
    int areaMask = kNavAllAreas;
    bool isStopped = false;  // holds the agent where it is; the path is kept
    bool updatePosition = true;
    bool updateRotation = true;
    ObstacleAvoidance obstacleAvoidance = ObstacleAvoidance::High;

    // Plans a path to the mesh point nearest `target`. False when the agent is not on the
    // mesh or nothing of the mesh is near the target.
    bool setDestination(Vec3 target);
    Vec3 destination() const { return destination_; }
    void resetPath();
    // Moves the agent to the mesh point nearest `position` and drops its path.
    bool warp(Vec3 position);

    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    // The path is being planned (DetourCrowd plans over a few frames).
    bool pathPending() const;
    bool hasPath() const;
    NavMeshPathStatus pathStatus() const;
    // Distance along the path to the destination; 0 without a path, infinity while pending.
    float remainingDistance() const;
    Vec3 desiredVelocity() const;
    Vec3 velocity() const;
    // The agent's simulated position (also when updatePosition is off).
    Vec3 nextPosition() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class NavCrowd;
    friend class NavigationSystem;

    NavigationSystem* system_ = nullptr;
    int crowdIndex_ = -1;
    bool hasDestination_ = false;
    Vec3 destination_{0.f};
    Vec3 writtenPosition_{0.f};  // where the agent last put its transform
    bool offMeshLogged_ = false;
};

}  // namespace bm
