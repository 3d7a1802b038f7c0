#include "game/vehicles/AICharacterControl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/ThirdPersonCharacter1.h"
#include "kits/traffic/TrafficController.h"

using namespace bm;

void AICharacterControl::start() {
    if (!agent) agent = getComponent<NavMeshAgent>();
    if (!character) character = getComponent<ThirdPersonCharacter1>();
    if (agent) {
        agent->updateRotation = false;
        agent->updatePosition = true;
    }
}

void AICharacterControl::onEnable() {
    // Seeded by where he appears: the same street gives the same stroll every run.
    const Vec3 p = transform().position();
    uint64_t seed = 1469598103934665603ull;
    for (float f : {p.x, p.y, p.z}) {
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        seed = (seed ^ bits) * 1099511628211ull;
    }
    rng_.reseed(seed);
}

void AICharacterControl::fixedUpdate() {
    ++steps_;
    if (steps_ % std::max(interval, 1) != 0) return;
    NavMeshAgent* a = agent.get();
    if (!a || !a->isActiveAndEnabled() || !a->isOnNavMesh()) return;
    Transform* h = hero();
    const float distance = h ? Vector3::distance(transform().position(), h->position()) : 0.f;
    simplify(simplifyBeyond > 0.f && distance > simplifyBeyond);
    const bool near = h && distance < kFaceHeroDistance;
    if (near) faceHero(*h);
    a->isStopped = near;
    if (a->pathPending()) return;
    // A pedestrian held by the hero keeps his target: drawing a new one on every act would
    // plan a path for nothing each time, and he walks on to it once the hero has gone.
    if (!near) MuckAbout();
    ThirdPersonCharacter1* body = character.get();
    if (!body) return;
    if (a->remainingDistance() > a->stoppingDistance)
        body->Move(a->desiredVelocity() * 0.5f, false, false);
    else
        body->Move(Vec3(0.f), false, false);
}

void AICharacterControl::simplify(bool far) {
    if (far == simplified_) return;
    simplified_ = far;
    if (auto* animator = getComponent<Animator>()) animator->setEnabled(!far);
}

void AICharacterControl::MuckAbout() {
    NavMeshAgent* a = agent.get();
    if (!a || !a->isOnNavMesh()) return;
    if (Vector3::magnitude(a->desiredVelocity()) < kRestSpeed) a->setDestination(GetRandomTargetPoint());
}

void AICharacterControl::computeBounds() {
    minBoundsPoint = Vec3(std::numeric_limits<float>::infinity());
    maxBoundsPoint = Vec3(-std::numeric_limits<float>::infinity());
    const NavMeshTriangulation mesh = NavMesh::calculateTriangulation();
    for (const Vec3& v : mesh.vertices) {
        minBoundsPoint = glm::min(minBoundsPoint, v);
        maxBoundsPoint = glm::max(maxBoundsPoint, v);
    }
    // An empty mesh leaves the corners at infinity: the distance would be NaN.
    boundsSize = mesh.vertices.empty() ? 0.f : Vector3::distance(minBoundsPoint, maxBoundsPoint);
}

Vec3 AICharacterControl::GetRandomTargetPoint() {
    if (boundsSize < 0.f) computeBounds();
    const Vec3 here = transform().position();
    if (!(boundsSize > 0.f)) {
        if (!noMeshLogged_) Log::warning(gameObject().name() + ": no navigation mesh to wander on; he stays");
        noMeshLogged_ = true;
        return here;
    }
    const Vec3 reach(kWanderRange, 0.f, kWanderRange);
    const Vec3 low = glm::clamp(here - reach, minBoundsPoint, maxBoundsPoint);
    const Vec3 high = glm::clamp(here + reach, minBoundsPoint, maxBoundsPoint);
    const Vec3 pick(rng_.range(low.x, high.x), rng_.range(minBoundsPoint.y, maxBoundsPoint.y),
                    rng_.range(low.z, high.z));
    NavMeshHit hit;
    if (!NavMesh::samplePosition(pick, hit, boundsSize / 100.f, kTargetAreaMask) || !hit.hit) return here;
    return hit.position;
}

Transform* AICharacterControl::hero() {
    traffic::TrafficController* controller = traffic::TrafficController::instance.get();
    return controller ? controller->player.get() : nullptr;
}

void AICharacterControl::faceHero(const Transform& h) {
    // About the vertical axis only: a hero on a roof or in the air does not tip him over.
    Vec3 towards = h.position() - transform().position();
    towards.y = 0.f;
    if (Vector3::sqrMagnitude(towards) < 1e-6f) return;
    transform().setRotation(Quaternion::lookRotation(Vector3::normalized(towards)));
}

void AICharacterControl::onCollisionEnter(const Collision& collision) {
    if (knockedDown_ || !collision.gameObject || !collision.rigidbody) return;
    // A vehicle's collider may sit on a part of it; the vehicle is the body the part belongs to.
    if (!collision.gameObject->compareTag("Vehicle") &&
        !collision.rigidbody->gameObject().compareTag("Vehicle"))
        return;
    // The speed at which the two met, before the contact slowed the vehicle: the body's speed
    // after the step would depend on how heavy the pedestrian is against it.
    if (!(Vector3::magnitude(collision.relativeVelocity) > kKnockDownSpeed)) return;
    knockDown();
}

void AICharacterControl::knockDown() {
    // Several colliders of one car can touch him in the same step: he falls once.
    knockedDown_ = true;
    GameObject& self = gameObject();
    if (auto* body = getComponent<Rigidbody>()) body->setIsKinematic(true);
    if (auto* capsule = getComponent<Collider>()) capsule->setIsTrigger(true);
    if (auto* animator = getComponent<Animator>()) animator->setEnabled(false);
    if (NavMeshAgent* a = agent.get()) destroy(*a);
    DisableRagdoll(true);
    if (!deathSoundClips.empty()) {
        if (auto* source = getComponent<AudioSource>()) {
            const int count = static_cast<int>(deathSoundClips.size());
            source->clip = deathSoundClips[static_cast<size_t>(rng_.range(0, count))];
            source->play();
        }
    }
    destroy(self, kRemoveDelay);
    destroy(*this);
}

void AICharacterControl::DisableRagdoll(bool on) {
    Transform* root = playerRoot.get();
    if (!root) return;
    if (on && makeRagdoll && !root->gameObject().getComponentInChildren<Rigidbody>(true))
        makeRagdoll(gameObject());
    for (Rigidbody* body : root->gameObject().getComponentsInChildren<Rigidbody>(true))
        body->setIsKinematic(!on);
    for (Collider* collider : root->gameObject().getComponentsInChildren<Collider>(true))
        collider->setEnabled(on);
}
