#pragma once
// The agents of one navigation mesh, steered together by DetourCrowd. Owned by the
// NavigationSystem, which calls tick() once a frame; NavMeshAgent reads its state here.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshPath.h"

namespace bm {

class NavMeshAgent;
class NavMeshRuntime;

class NavCrowd {
public:
    static constexpr int kMaxAgents = 512;

    NavCrowd();
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // Starts a crowd on the mesh; every agent leaves the previous one first.
    bool init(NavMeshRuntime& mesh);
    void clear();
    bool active() const;

    // Adds the agent at the mesh point nearest `position`; false when none is near.
    bool place(NavMeshAgent& agent, Vec3 position);
    void remove(NavMeshAgent& agent);
    bool setDestination(NavMeshAgent& agent, Vec3 target);
    void resetPath(NavMeshAgent& agent);

    // Places waiting agents, applies changed settings, advances the crowd by `dt` scaled
    // seconds and writes positions and rotations back to the transforms.
    void tick(float dt, const std::vector<NavMeshAgent*>& agents);

    bool pathPending(const NavMeshAgent& agent) const;
    bool hasPath(const NavMeshAgent& agent) const;
    NavMeshPathStatus pathStatus(const NavMeshAgent& agent) const;
    float remainingDistance(const NavMeshAgent& agent) const;
    Vec3 desiredVelocity(const NavMeshAgent& agent) const;
    Vec3 velocity(const NavMeshAgent& agent) const;
    Vec3 position(const NavMeshAgent& agent) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bm
