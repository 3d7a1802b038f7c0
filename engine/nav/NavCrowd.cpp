/*
 * Runs the agents of one navigation mesh in a dtCrowd and ties each NavMeshAgent to its crowd slot
 * through crowdIndex_, where -1 means not placed. init() has to succeed before place() can add an
 * agent, and setDestination() needs a placed agent. tick() then goes over the agents twice: before
 * the crowd update it places, re-places and re-tunes them, after it it copies the simulated
 * position and heading to the transforms. writtenPosition_ links the two passes, since a transform
 * that differs from it was moved from outside. The const queries read the dtCrowdAgent directly
 * and fall back to neutral values for an unplaced agent.
 */
#include "engine/nav/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshRuntimeImpl.h"

namespace bm {
namespace {

// The crowd is initialised for this radius, so paramsFor() clamps larger agents to it.
constexpr float kMaxAgentRadius = 2.f;
// Bounds the stack arrays in remaining(); corners beyond this count do not enter the distance.
constexpr int kMaxPathCorners = 256;
// A transform that moved this far since the agent last wrote it was moved by someone else.
constexpr float kTeleportThreshold = 1e-3f;

Vec3 vec(const float* p) {
    return Vec3(p[0], p[1], p[2]);
}

}  // namespace

struct NavCrowd::Impl {
    dtCrowd* crowd = nullptr;
    NavMeshRuntime* mesh = nullptr;
    std::vector<int> filterMasks;  // crowd filter slot -> area mask
    bool filtersFullLogged = false;

    ~Impl() { dtFreeCrowd(crowd); }

    // Null for an agent without a slot as well as without a crowd, so callers need one test for
    // both.
    const dtCrowdAgent* agent(const NavMeshAgent& a) const {
        return crowd && a.crowdIndex_ >= 0 ? crowd->getAgent(a.crowdIndex_) : nullptr;
    }

    // DetourCrowd has sixteen filters; agents share one per distinct area mask.
    unsigned char filterSlot(int areaMask) {
        for (size_t i = 0; i < filterMasks.size(); ++i)
            if (filterMasks[i] == areaMask) return static_cast<unsigned char>(i);
        // Falling back to slot 0 gives the all-areas filter, because init() registers kNavAllAreas
        // before any agent asks for a slot.
        if (filterMasks.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) {
            if (!filtersFullLogged) Log::warning("more than 16 agent area masks; the rest walk every area");
            filtersFullLogged = true;
            return 0;
        }
        *crowd->getEditableFilter(static_cast<int>(filterMasks.size())) =
            NavMeshRuntime::Impl::filterFor(areaMask);
        // The mask's index here has to equal the crowd's filter index, so the filter is written at
        // size() before the push. Slots are given back only by clear(); an agent that changes its
        // mask leaves the old slot taken.
        filterMasks.push_back(areaMask);
        return static_cast<unsigned char>(filterMasks.size() - 1);
    }

    // Slot 0 keeps DetourCrowd's own sampling (High); 1 and 2 sample fewer velocities.
    static unsigned char avoidanceSlot(ObstacleAvoidance quality) {
        // None also lands on slot 0, which has no effect because paramsFor() leaves the avoidance
        // flag off for it.
        switch (quality) {
            case ObstacleAvoidance::Low:
                return 1;
            case ObstacleAvoidance::Medium:
                return 2;
            default:
                return 0;
        }
    }
    // Copies set 0 so that the sets differ from it in their sampling pattern alone. Slots 1 and 2
    // share divisions and rings; the second refinement pass is what makes Medium cost more than
    // Low.
    void setUpAvoidance() {
        dtObstacleAvoidanceParams params = *crowd->getObstacleAvoidanceParams(0);
        params.adaptiveDivs = 5;
        params.adaptiveRings = 2;
        params.adaptiveDepth = 1;
        crowd->setObstacleAvoidanceParams(1, &params);
        params.adaptiveDepth = 2;
        crowd->setObstacleAvoidanceParams(2, &params);
    }

    // Not const in effect: an area mask seen for the first time takes a filter slot. maxSpeed is
    // passed apart from a.speed so that tick() can brake the agent without touching its settings.
    dtCrowdAgentParams paramsFor(NavMeshAgent& a, float maxSpeed) {
        dtCrowdAgentParams p{};
        p.radius = std::min(std::max(a.radius, 0.01f), kMaxAgentRadius);
        p.height = std::max(a.height, 0.01f);
        p.maxAcceleration = std::max(a.acceleration, 0.f);
        p.maxSpeed = std::max(maxSpeed, 0.f);
        // Both ranges grow with the clamped radius: 0.5 gives 6 for neighbours and walls and 15
        // for path shortcuts.
        p.collisionQueryRange = p.radius * 12.f;
        p.pathOptimizationRange = p.radius * 30.f;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
        if (a.obstacleAvoidance != ObstacleAvoidance::None) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        p.obstacleAvoidanceType = avoidanceSlot(a.obstacleAvoidance);
        p.queryFilterType = filterSlot(a.areaMask);
        p.separationWeight = 0.f;
        return p;
    }

    // Distance along the agent's straight path to its target; the crowd keeps the first
    // corners, the rest come from the corridor when they are needed.
    float remaining(const dtCrowdAgent& ag, bool allCorners) const {
        // With allCorners false the result can stop at the last corner the crowd keeps, which
        // makes it a lower bound of the path length.
        const float* from = ag.npos;
        float sum = 0.f;
        // Without corners there is no polyline to measure, so the straight line to the target
        // stands in.
        if (ag.ncorners == 0) return dtVdist(ag.npos, ag.targetPos);
        for (int i = 0; i < ag.ncorners; ++i) {
            sum += dtVdist(from, &ag.cornerVerts[i * 3]);
            from = &ag.cornerVerts[i * 3];
        }
        // The END flag on the last kept corner means the kept corners already reach the end of the
        // path, and the sum is complete.
        if ((ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END) || !allCorners) return sum;
        float verts[kMaxPathCorners * 3];
        unsigned char flags[kMaxPathCorners];
        dtPolyRef polys[kMaxPathCorners];
        // findCorners() is not declared const in Detour, hence the cast.
        auto& corridor = const_cast<dtPathCorridor&>(ag.corridor);
        const int n = corridor.findCorners(verts, flags, polys, kMaxPathCorners, mesh->impl().query,
                                           crowd->getFilter(ag.params.queryFilterType));
        // The corners found now start again at the agent, so keeping the earlier sum would count
        // the first stretch twice.
        sum = 0.f;
        from = ag.npos;
        for (int i = 0; i < n; ++i) {
            sum += dtVdist(from, &verts[i * 3]);
            from = &verts[i * 3];
        }
        return sum;
    }
};

NavCrowd::NavCrowd() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to destroy it.
NavCrowd::~NavCrowd() = default;

bool NavCrowd::active() const {
    return impl_->crowd != nullptr;
}

// Does not touch the agents: a crowdIndex_ kept across this call would name a slot of the next
// crowd, so agents have to be removed first.
void NavCrowd::clear() {
    dtFreeCrowd(impl_->crowd);
    impl_->crowd = nullptr;
    impl_->mesh = nullptr;
    impl_->filterMasks.clear();
}

bool NavCrowd::init(NavMeshRuntime& mesh) {
    clear();
    if (mesh.empty()) return false;
    Impl& m = *impl_;
    m.crowd = dtAllocCrowd();
    if (!m.crowd || !m.crowd->init(kMaxAgents, kMaxAgentRadius, mesh.impl().mesh)) {
        clear();
        return false;
    }
    // Only the address is kept, so the mesh must stay alive and in place until clear() or the next
    // init().
    m.mesh = &mesh;
    m.setUpAvoidance();
    // Has to be the first mask registered: slot 0 is the fallback of filterSlot().
    m.filterSlot(kNavAllAreas);
    return true;
}

// Leaves the old slot first, so placing an agent again never holds two. That also drops its path,
// which is why tick() requests the destination anew, and a failure leaves the agent unplaced.
bool NavCrowd::place(NavMeshAgent& a, Vec3 position) {
    Impl& m = *impl_;
    remove(a);
    if (!m.crowd) return false;
    const NavMeshRuntime::Impl& mesh = m.mesh->impl();
    dtPolyRef ref = 0;
    Vec3 point{0.f};
    if (!mesh.nearest(position, mesh.matchHalfExtents, NavMeshRuntime::Impl::filterFor(a.areaMask), ref,
                      point))
        return false;
    const dtCrowdAgentParams params = m.paramsFor(a, a.speed);
    const int index = m.crowd->addAgent(ptr(point), &params);
    if (index < 0) {
        Log::warning("the crowd is full (" + std::to_string(kMaxAgents) + " agents); " +
                     a.gameObject().name() + " stays off the navigation mesh");
        return false;
    }
    a.crowdIndex_ = index;
    // Recording the snapped point keeps the next tick() from taking this move for one made from
    // outside.
    if (a.updatePosition) {
        a.transform().setPosition(point);
        a.writtenPosition_ = point;
    }
    return true;
}

// The index is reset even when the crowd is already gone.
void NavCrowd::remove(NavMeshAgent& a) {
    if (impl_->crowd && a.crowdIndex_ >= 0) impl_->crowd->removeAgent(a.crowdIndex_);
    a.crowdIndex_ = -1;
}

bool NavCrowd::setDestination(NavMeshAgent& a, Vec3 target) {
    Impl& m = *impl_;
    if (!m.crowd || a.crowdIndex_ < 0) return false;
    const NavMeshRuntime::Impl& mesh = m.mesh->impl();
    dtPolyRef ref = 0;
    Vec3 point{0.f};
    if (!mesh.nearest(target, mesh.matchHalfExtents, NavMeshRuntime::Impl::filterFor(a.areaMask), ref, point))
        return false;
    // This only files the request; the path is found during later crowd updates, and pathPending()
    // is true meanwhile.
    return m.crowd->requestMoveTarget(a.crowdIndex_, ref, ptr(point));
}

void NavCrowd::resetPath(NavMeshAgent& a) {
    if (impl_->crowd && a.crowdIndex_ >= 0) impl_->crowd->resetMoveTarget(a.crowdIndex_);
}

void NavCrowd::tick(float dt, const std::vector<NavMeshAgent*>& agents) {
    Impl& m = *impl_;
    if (!m.crowd) return;
    for (NavMeshAgent* a : agents) {
        const Vec3 at = a->transform().position();
        // Covers agents that never joined and those whose last placement failed; a destination
        // they still hold is requested again once they are on the mesh.
        if (a->crowdIndex_ < 0) {
            if (!place(*a, at)) {
                if (!a->offMeshLogged_)
                    Log::warning("NavMeshAgent of " + a->gameObject().name() +
                                 " is not close enough to the navigation mesh");
                a->offMeshLogged_ = true;
                continue;
            }
            a->offMeshLogged_ = false;
            if (a->hasDestination_) setDestination(*a, a->destination_);
        } else if (a->updatePosition && glm::length(at - a->writtenPosition_) > kTeleportThreshold) {
            // Moved by a script or physics: the agent continues from there, to the same place.
            if (place(*a, at) && a->hasDestination_) setDestination(*a, a->destination_);
            if (a->crowdIndex_ < 0) continue;
        }
        // Both branches above skip an agent that has no slot, so the index is valid here.
        const dtCrowdAgent* ag = m.crowd->getAgent(a->crowdIndex_);
        // Stopped agents brake and keep their path. Near the stopping distance the speed
        // follows the braking curve v = sqrt(2 a d), so the agent comes to rest at that
        // distance instead of overshooting it by v^2 / 2a.
        float maxSpeed = a->isStopped ? 0.f : a->speed;
        if (maxSpeed > 0.f && a->stoppingDistance > 0.f && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
            const float accel = std::max(a->acceleration, 0.f);
            // The distance needed to stop from full speed: 3.5 m/s at 8 m/s² gives 12.25 / 16,
            // about 0.77 m. The floor on the acceleration avoids a division by zero.
            const float brakingDistance = a->speed * a->speed / (2.f * std::max(accel, 1e-3f));
            // The cheap measure comes first. Being a lower bound, it can rule out braking but not
            // prove it, so the whole corridor is walked only when this value falls inside the
            // braking range.
            float left = m.remaining(*ag, false);
            if (left <= a->stoppingDistance + brakingDistance) left = m.remaining(*ag, true);
            const float room = left - a->stoppingDistance;
            // With 0.25 m of room and 8 m/s² the limit is sqrt(4) = 2 m/s. Testing room first
            // keeps a negative value out of the square root.
            maxSpeed = room <= 0.f ? 0.f : std::min(maxSpeed, std::sqrt(2.f * accel * room));
        }
        const dtCrowdAgentParams wanted = m.paramsFor(*a, maxSpeed);
        const dtCrowdAgentParams& now = ag->params;
        // The query and optimisation ranges need no comparison of their own, as they follow from
        // the radius.
        if (wanted.radius != now.radius || wanted.height != now.height ||
            wanted.maxAcceleration != now.maxAcceleration || wanted.maxSpeed != now.maxSpeed ||
            wanted.queryFilterType != now.queryFilterType || wanted.updateFlags != now.updateFlags ||
            wanted.obstacleAvoidanceType != now.obstacleAvoidanceType)
            m.crowd->updateAgentParameters(a->crowdIndex_, &wanted);
    }
    // At zero dt the crowd stands still, yet placements and new settings above have taken effect.
    if (dt > 0.f) m.crowd->update(dt, nullptr);
    for (NavMeshAgent* a : agents) {
        const dtCrowdAgent* ag = m.agent(*a);
        if (!ag) continue;
        Transform& t = a->transform();
        if (a->updatePosition) {
            t.setPosition(vec(ag->npos));
            a->writtenPosition_ = vec(ag->npos);
        }
        // Dropping the vertical part keeps agents upright on slopes, and the length test avoids
        // turning towards a direction that is nearly zero. At 120 degrees per second a 0.05 s
        // frame turns at most 6 degrees.
        const Vec3 flat(ag->vel[0], 0.f, ag->vel[2]);
        if (a->updateRotation && dt > 0.f && glm::length(flat) > 1e-3f)
            t.setRotation(Quaternion::rotateTowards(t.rotation(), Quaternion::lookRotation(flat),
                                                    a->angularSpeed * dt));
    }
}

// A failed request is not pending, so a false result does not mean that a path exists; hasPath()
// tells that.
bool NavCrowd::pathPending(const NavMeshAgent& a) const {
    const dtCrowdAgent* ag = impl_->agent(a);
    if (!ag) return false;
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavCrowd::hasPath(const NavMeshAgent& a) const {
    const dtCrowdAgent* ag = impl_->agent(a);
    return ag && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

NavMeshPathStatus NavCrowd::pathStatus(const NavMeshAgent& a) const {
    const dtCrowdAgent* ag = impl_->agent(a);
    if (!ag || ag->targetState != DT_CROWDAGENT_TARGET_VALID) return NavMeshPathStatus::PathInvalid;
    return ag->partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

float NavCrowd::remainingDistance(const NavMeshAgent& a) const {
    const dtCrowdAgent* ag = impl_->agent(a);
    if (!ag) return 0.f;
    // Infinity keeps a test such as "remaining <= stoppingDistance" from passing before the path
    // is known. A missing or failed path gives 0, the same as arrival, so check hasPath() as well.
    if (pathPending(a)) return std::numeric_limits<float>::infinity();
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return 0.f;
    return impl_->remaining(*ag, true);
}

Vec3 NavCrowd::desiredVelocity(const NavMeshAgent& a) const {
    const dtCrowdAgent* ag = impl_->agent(a);
    // nvel is the velocity after obstacle avoidance but before the acceleration limit; velocity()
    // returns the one after that limit.
    return ag ? vec(ag->nvel) : Vec3(0.f);
}

Vec3 NavCrowd::velocity(const NavMeshAgent& a) const {
    const dtCrowdAgent* ag = impl_->agent(a);
    return ag ? vec(ag->vel) : Vec3(0.f);
}

Vec3 NavCrowd::position(const NavMeshAgent& a) const {
    const dtCrowdAgent* ag = impl_->agent(a);
    return ag ? vec(ag->npos) : Vec3(0.f);
}

}  // namespace bm
