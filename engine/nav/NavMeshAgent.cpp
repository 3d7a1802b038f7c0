/*
 * Passes an agent's calls on to the crowd of the NavigationSystem it joined in onEnable(), and
 * answers with neutral values while it has none. The destination is also kept here, so that
 * NavCrowd::tick() can request it again after placing the agent anew.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavigationSystem.h"

namespace bm {

// The members not listed take their in-class defaults, so a copy starts with crowdIndex_ -1 and
// cannot release the original's slot. A new setting has to be added to this list to be copied.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Behaviour(other),
      speed(other.speed),
      angularSpeed(other.angularSpeed),
      acceleration(other.acceleration),
      stoppingDistance(other.stoppingDistance),
      radius(other.radius),
      height(other.height),
      areaMask(other.areaMask),
      isStopped(other.isStopped),
      updatePosition(other.updatePosition),
      updateRotation(other.updateRotation),
      obstacleAvoidance(other.obstacleAvoidance) {}

void NavMeshAgent::onEnable() {
    system_ = NavigationSystem::current();
    if (system_) system_->addAgent(*this);
}

// Forgetting the destination keeps a re-enabled agent from resuming its old walk.
void NavMeshAgent::onDisable() {
    if (system_) system_->removeAgent(*this);
    system_ = nullptr;
    hasDestination_ = false;
}

bool NavMeshAgent::setDestination(Vec3 target) {
    if (!system_) return false;
    NavCrowd& crowd = system_->crowd();
    // An agent whose object was made after the mesh is placed on first use.
    if (crowdIndex_ < 0 && !crowd.place(*this, transform().position())) {
        if (!offMeshLogged_)
            Log::warning("setDestination on " + gameObject().name() +
                         ": the agent is not on the navigation mesh");
        offMeshLogged_ = true;
        return false;
    }
    // A refused target leaves the previously stored destination in force, since the fields below
    // change only on success.
    if (!crowd.setDestination(*this, target)) return false;
    hasDestination_ = true;
    destination_ = target;
    return true;
}

void NavMeshAgent::resetPath() {
    hasDestination_ = false;
    if (system_) system_->crowd().resetPath(*this);
}

bool NavMeshAgent::warp(Vec3 position) {
    // Cleared even if placing fails; otherwise a later tick() would place the agent and resume the
    // old destination.
    hasDestination_ = false;
    return system_ && system_->crowd().place(*this, position);
}

bool NavMeshAgent::pathPending() const {
    return system_ && system_->crowd().pathPending(*this);
}
bool NavMeshAgent::hasPath() const {
    return system_ && system_->crowd().hasPath(*this);
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    return system_ ? system_->crowd().pathStatus(*this) : NavMeshPathStatus::PathInvalid;
}

float NavMeshAgent::remainingDistance() const {
    return system_ ? system_->crowd().remainingDistance(*this) : 0.f;
}
Vec3 NavMeshAgent::desiredVelocity() const {
    return system_ ? system_->crowd().desiredVelocity(*this) : Vec3(0.f);
}
Vec3 NavMeshAgent::velocity() const {
    return system_ ? system_->crowd().velocity(*this) : Vec3(0.f);
}

Vec3 NavMeshAgent::nextPosition() const {
    // The crowd reports the zero vector for an unplaced agent, hence the fallback to the
    // transform.
    return isOnNavMesh() && system_ ? system_->crowd().position(*this) : transform().position();
}

}  // namespace bm
