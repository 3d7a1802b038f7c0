#include "game/vehicles/AIVehicle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioListener.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Str.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "kits/traffic/RoadJunction.h"
#include "kits/traffic/TrafficController.h"

using namespace bm;
using bm::traffic::RoadJunction;
using bm::traffic::RoadNode;
using bm::traffic::TrafficMode;

namespace {

constexpr float kHeroBrakeDistance = 5.f;
constexpr float kMaxTargetAngle = 65.f;
constexpr float kReversing = 3.f;  // stopTimer at which the driver backs up
// Over the speed it should keep by this much (km/h), the driver brakes instead of coasting.
constexpr float kBrakeOverSpeed = 8.f;
// Within this much (km/h) of the speed the look-ahead leaves room for, it lifts off.
constexpr float kFollowLift = 4.f;
// Slower than this (km/h) while asking for throttle counts as not moving.
constexpr float kStalledSpeed = 1.f;
// A vehicle ahead faster than this (km/h) is going on.
constexpr float kMovingSpeed = 3.f;
// The look-ahead sweeps a sphere this wide (metres): about a car's half-width.
constexpr float kLookAheadRadius = 0.8f;
// Within this much (metres) beyond the following gap, what stands ahead holds the car.
constexpr float kCloseBehind = 2.f;
// Beyond the road's lane spread, room (metres) a correction may take a car before the kerb.
constexpr float kKerbRoom = 1.5f;
constexpr float kMsToKmh = 3.6f;

// One feeler: where it starts across the front (x), its sideways spread (a) and its length
// factor (f), in units of rayCastAngle and rayCastLentgh.
struct Feeler {
    float x, a, f;
};
constexpr Feeler kFeelers[] = {{-1.f, -1.f, 7.f}, {0.f, 0.f, 10.f}, {1.f, 1.f, 7.f},
                               {-1.f, -3.f, 6.f}, {0.f, 0.f, 0.f},  {1.f, 3.f, 6.f}};
constexpr int kBackRay = 4;

GameObject& rootOf(const Collider& c) {
    return c.transform().root().gameObject();
}

}  // namespace

void AIVehicle::start() {
    beginDriving();
}

void AIVehicle::beginDriving() {
    if (auto* controller = bm::traffic::TrafficController::instance.get()) player = controller->player;
    currentFwdSpeed = forwardSpeed;
    waitingTime = stopTimer = hittingTimer = raycastSteer = targetAngle = 0.f;
    RearGear = trafficStop = waysActive = wayActive = AIBrake = false;
    AIAccel = AISteer = 0.f;
    if (vehicleStatus != VehicleStatus::AI) {
        AIActive = false;
        return;
    }
    AIActive = true;
    const RoadNode* node = currentNode ? currentNode->gameObject().getComponent<RoadNode>() : nullptr;
    if (node && node->oneWay()) oneWay = true;
}

void AIVehicle::onDisable() {
    leaveJunction();
}

void AIVehicle::fixedUpdate() {
    ++steps_;
    // Only a traffic driver drives: the hero's car and a parked one are not touched.
    if (vehicleStatus != VehicleStatus::AI) {
        leaveJunction();
        return;
    }
    if (steps_ % std::max(interval, 1) != 0 || !AIActive) return;
    drive(Time::deltaTime());
}

bool AIVehicle::castFeeler(Vec3 origin, Vec3 direction, float length, RayHit& hit) const {
    if (!(length > 0.f)) return false;
    const GameObject& self = transform().root().gameObject();
    for (const RaycastHit& h :
         Physics::raycastAll(origin, direction, length, layerMask, QueryTriggerInteraction::Ignore)) {
        if (!h.collider) continue;
        GameObject& root = rootOf(*h.collider);
        if (&root == &self) continue;  // the car's own body and wheels
        hit = {h.distance, &root};
        return true;
    }
    return false;
}

void AIVehicle::startWaiting(float from, float to) {
    if (waitingTime == 0.f && !RearGear) {
        waitingTime = Random::range(from, to);
        AudioSource* h = horn.get();
        const float heard = h ? AudioListener::heardAt(transform().position(), hornRange) : 0.f;
        if (heard > 0.f) {
            h->volume = hornVolume * heard;
            h->play();
        }
    }
    RearGear = true;
}

bool AIVehicle::headsLike(const GameObject& other) const {
    const auto* ahead = other.getComponent<bm::vehicles::VehicleAI>();
    return ahead && ahead != this &&
           std::fabs(glm::dot(transform().rotation(), ahead->transform().rotation())) > 0.5f;
}

bool AIVehicle::followsVehicle(const GameObject& other) const {
    if (!headsLike(other)) return false;
    // Going on, or standing in a line that will: followed. Standing for any other reason
    // (parked, wrecked, stuck): an obstacle like any other.
    const auto* ahead = other.getComponent<bm::vehicles::VehicleAI>();
    const auto* driver = other.getComponent<AIVehicle>();
    if (ahead->vehicleSpeed > kMovingSpeed) return true;
    if (!driver || driver->vehicleStatus != VehicleStatus::AI) return false;
    const bool pullingAway = driver->AIAccel > 0.f && !driver->AIBrake;
    return driver->trafficStop || driver->inLine_ || driver->yielding_ || pullingAway;
}

bool AIVehicle::queueBehind(const GameObject& other) {
    const auto* ahead = other.getComponent<AIVehicle>();
    if (!ahead || !ahead->trafficStop || !headsLike(other)) return false;
    AIBrake = ahead->AIBrake;
    // Held behind a held car: the car behind this one queues too, so a line of any length
    // waits for the light.
    trafficStop = ahead->AIBrake;
    return true;
}

void AIVehicle::feelers(float& left, float& right) {
    rayHit_ = false;
    Transform* from = raycastPoint ? raycastPoint.get() : &transform();
    for (int i = 0; i < 6; ++i) {
        const Feeler& k = kFeelers[i];
        RayHit hit;
        if (i == kBackRay) {
            // Backwards from the rear bumper, and only while backing up: it stops the car
            // before it reverses into what is behind it.
            if (stopTimer < kReversing) continue;
            const Vec3 origin = from->transformPoint(Vec3(0.f, 0.f, -rearReach));
            if (castFeeler(origin, -from->forward(), rayCastBackLentgh * rayCastLentgh, hit) &&
                vehicleSpeed > 0.f)
                AIBrake = true;
            continue;
        }
        const Vec3 origin = from->transformPoint(Vec3(k.x, 0.f, 0.f));
        const Vec3 direction = from->transformDirection(Vec3(k.a * rayCastAngle, 0.f, k.f * rayCastLentgh));
        if (!castFeeler(origin, direction, k.f * rayCastLentgh, hit)) continue;
        const float d = hit.distance;
        rayHit_ = true;
        // Behind a car held at a light this one queues: the light holds it, so it neither
        // starts to wait and back up nor steers round the car.
        if (queueBehind(*hit.root)) continue;
        // A car going this car's way is followed (the look-ahead keeps the distance), not
        // swerved round, unless this one is blocked.
        const bool steers = RearGear || !followsVehicle(*hit.root);
        if (k.x < 0.f) {
            if (vehicleSpeed > 10.f) currentFwdSpeed -= 1.f;
            if (steers) left = 10.f - d;
            if (d < 0.5f) startWaiting(2.f, 5.f);
        } else if (k.x > 0.f) {
            if (vehicleSpeed > 10.f) currentFwdSpeed -= 1.f;
            if (steers) right = d - 10.f;
            if (d < 0.5f) startWaiting(2.5f, 5.f);
        } else {
            // Close behind a car going its way it only waits its turn (the look-ahead holds it).
            if (d < 5.f && steers) startWaiting(5.f, 10.f);
            if (steers) left = 5.f;
        }
    }
}

void AIVehicle::lookAhead(float dt) {
    followLimit_ = std::numeric_limits<float>::infinity();
    inLine_ = false;
    Transform* from = raycastPoint ? raycastPoint.get() : &transform();
    // Reaches as far as the car needs to stop from its speed, with half a second to react,
    // and sweeps about a car's width.
    const float v = std::max(vehicleSpeed, 0.f) / kMsToKmh;
    const float reach = followGap + v * v / (2.f * followBraking) + v * 0.5f + 2.f;
    RaycastHit hit;
    GameObject* ahead = nullptr;
    if (Physics::sphereCast(from->position(), kLookAheadRadius, from->forward(), hit, reach, layerMask,
                            QueryTriggerInteraction::Ignore) &&
        hit.collider) {
        ahead = &rootOf(*hit.collider);
        if (ahead == &transform().root().gameObject()) ahead = nullptr;
    }
    if (!ahead) {
        blockedFor_ = 0.f;
        return;
    }
    const bool queued = queueBehind(*ahead);
    // The sphere touches what is ahead a radius short of where it stands.
    const float distance = hit.distance + kLookAheadRadius;
    const float room = std::max(distance - followGap, 0.f);
    followLimit_ = std::sqrt(2.f * followBraking * room) * kMsToKmh;
    // Standing close behind it: in a line behind a car going on, or held at a light, it
    // waits its turn; behind anything else it loses patience, honks and backs off.
    const bool close = distance < followGap + kCloseBehind;
    const bool standing = vehicleSpeed < kStalledSpeed;
    inLine_ = close && standing && (queued || followsVehicle(*ahead));
    if (close && RearGear) rayHit_ = true;  // the blocked cycle waits for it to clear
    if (!close || !standing || inLine_ || trafficStop || RearGear) {
        blockedFor_ = 0.f;
        return;
    }
    blockedFor_ += dt;
    if (blockedFor_ < patience) return;
    blockedFor_ = 0.f;
    startWaiting(5.f, 10.f);
    rayHit_ = true;
}

void AIVehicle::watchForStall(float dt) {
    // Last run's throttle, and the speed it came to since.
    const bool pushing = AIAccel != 0.f && !AIBrake;
    if (!pushing || vehicleSpeed >= kStalledSpeed) {
        stalled_ = 0.f;
        return;
    }
    stalled_ += dt;
    if (stalled_ < stalledAfter) return;
    stalled_ = 0.f;
    hittingTimer = waitingTime = 0.f;
    if (stopTimer == kReversing) {
        // Backed into something: forward again.
        stopTimer = 0.f;
        RearGear = false;
    } else {
        // Its nose against something the feelers miss: it backs off.
        RearGear = true;
        stopTimer = kReversing;
    }
}

bool AIVehicle::nearJunction() const {
    for (const Transform* t : {currentNode.get(), nextNode.get()})
        if (t && t->gameObject().getComponent<RoadJunction>()) return true;
    return false;
}

void AIVehicle::drive(float dt) {
    watchForStall(dt);
    AIBrake = false;
    trafficStop = false;
    yielding_ = false;
    currentFwdSpeed = forwardSpeed;
    if (raycastSteer != 0.f) raycastSteer = Mathf::smoothStep(raycastSteer, 0.f, dt * 10.f);

    float left = 0.f, right = 0.f;
    feelers(left, right);
    lookAhead(dt);
    Transform* from = raycastPoint ? raycastPoint.get() : &transform();
    if (player && Vector3::distance(player->position(), from->position()) < kHeroBrakeDistance)
        AIBrake = true;

    // Backed off long enough: it drives on (and meets the obstacle afresh if it is still there).
    reversed_ = stopTimer == kReversing ? reversed_ + dt : 0.f;
    if (reversed_ > reverseFor) {
        reversed_ = hittingTimer = stopTimer = 0.f;
        RearGear = false;
    }

    if (RearGear) {
        // What blocked it has gone (a person crossed, a car turned away): the wait ends
        // and the clearance count starts.
        if (waitingTime != 0.f && !rayHit_) waitingTime = 0.f;
        if (waitingTime != 0.f) {
            waitingTime = Mathf::moveTowards(waitingTime, 0.f, dt);
        } else if (rayHit_) {
            if (stopTimer != kReversing) {
                stopTimer = Mathf::moveTowards(stopTimer, kReversing, dt);
                AIBrake = true;
            }
            hittingTimer = 0.f;
        } else {
            hittingTimer = Mathf::moveTowards(hittingTimer, 1.f, dt);
            if (hittingTimer >= 1.f) {
                stopTimer = 0.f;
                RearGear = false;
            }
        }
    }

    // Too fast for the room ahead, or none left: it brakes, waiting or not (reversing, it
    // looks the other way).
    if (stopTimer != kReversing && (vehicleSpeed > followLimit_ || followLimit_ <= 0.f)) AIBrake = true;

    if (!AIBrake && !RearGear) {
        AIAccel = currentFwdSpeed / 50.f;
        // Town speed: lift off above it, brake well above it (a junction is taken slowly),
        // and lift off nearing the speed the room ahead leaves.
        const float limit = nearJunction() ? turnSpeed : cruiseSpeed;
        if (vehicleSpeed > limit || vehicleSpeed > followLimit_ - kFollowLift) AIAccel = 0.f;
        if (vehicleSpeed > limit + kBrakeOverSpeed) AIBrake = true;
    } else if (stopTimer == kReversing) {
        AIAccel = vehicleSpeed > reverseSpeed ? 0.f : currentFwdSpeed / -100.f;
    } else {
        AIAccel = 0.f;
    }

    raycastSteer = Mathf::smoothStep(raycastSteer, (left + right) * 50.f, dt * 5.f);
    keepToItsSide();
    const float c = stopTimer == 0.f ? 60.f : -40.f;
    AISteer = Mathf::smoothStep(AISteer, targetAngle / c, steerSpeed / 3.f);

    AIControl();

    if (Transform* next = nextNode.get()) {
        const Vec3 local = transform().inverseTransformPoint(laneAim(*next));
        targetAngle = std::atan2(local.x, local.z) * kRad2Deg;
        targetAngle = std::clamp(targetAngle + raycastSteer, -kMaxTargetAngle, kMaxTargetAngle);
    }
}

Vec3 AIVehicle::acrossRoad(const Transform& next) const {
    const Transform* reached = currentNode.get();
    Vec3 along = reached && reached != &next ? next.position() - reached->position() : transform().forward();
    along.y = 0.f;
    if (Vector3::magnitude(along) < 1e-3f) along = transform().forward();
    along.y = 0.f;
    along = Vector3::normalized(along);
    return Vec3(along.z, 0.f, -along.x);
}

Vec3 AIVehicle::laneAim(const Transform& next) const {
    // The lane lies `widthDistance` to the right of the road the car is on, from the node it
    // reached to the next: measured across the road, not across the car, so a car turning or
    // swerving still aims along its lane instead of over the kerb.
    return next.position() + acrossRoad(next) * widthDistance;
}

void AIVehicle::keepToItsSide() {
    const Transform* next = nextNode.get();
    const Transform* reached = currentNode.get();
    const RoadNode* road = nodeComponenet.get();
    if (!next || !reached || reached == next || !road) return;
    // How far right of the node line the nose is, against the road's spread: a correction
    // never steers a car onto the kerb, nor a two-way road's car over the middle.
    const Transform* from = raycastPoint ? raycastPoint.get() : &transform();
    const float offset = glm::dot(from->position() - reached->position(), acrossRoad(*next));
    const float outer = road->widthDistance + kKerbRoom;
    const float inner = oneWay ? -outer : 0.f;
    if ((offset > outer && raycastSteer > 0.f) || (offset < inner && raycastSteer < 0.f)) raycastSteer = 0.f;
}

bool AIVehicle::reached(const Transform& from, const Transform& next) const {
    // Measured to the lane's point by the node, where the car drives; one it has passed
    // close by counts too, so a car that went wide never turns back to circle it.
    const Vec3 aim = laneAim(next);
    const float distance = Vector3::distance(from.position(), aim);
    if (distance < nextNodeDistance) return true;
    return distance < 2.f * nextNodeDistance && from.inverseTransformPoint(aim).z < 0.f;
}

void AIVehicle::brakeAtDeadEnd() {
    AIBrake = true;
    AIAccel = 0.f;
}

void AIVehicle::AIControl() {
    Transform* from = raycastPoint ? raycastPoint.get() : &transform();
    if (nextNode && nextNode.get() != currentNode.get() && reached(*from, *nextNode)) currentNode = nextNode;
    Transform* current = currentNode.get();
    if (current != junction_.get() && current != junctionEntry_.get()) leaveJunction();
    if (!current) return;

    if (const auto* junction = current->gameObject().getComponent<RoadJunction>()) {
        if (!waysActive) {
            nextNode = RandomWay(nextNode.get(), junction->ways);
            waysActive = true;
        }
        // No way on but the way in: it waits at the junction instead of circling it.
        if (nextNode.get() == current) brakeAtDeadEnd();
        return;
    }

    nodeComponenet = current->gameObject().getComponent<RoadNode>();
    const RoadNode* node = nodeComponenet.get();
    widthDistanceRefrash(node);
    if (node && bm::traffic::oppositeMarkers(node->nodeState, myStatue) &&
        node->trafficMode != TrafficMode::Go) {
        trafficStop = true;
        AIBrake = true;
        currentFwdSpeed = -1.f;
    }
    if (wayMove == WayMove::Left || wayMove == WayMove::Right) {
        Transform* onward = nullptr;
        if (node) onward = (wayMove == WayMove::Left ? node->previousNode : node->nextNode).get();
        if (onward) {
            lastNode = currentNode;
            nextNode = onward;
        } else {
            brakeAtDeadEnd();  // the road ends here
        }
    }
    if (!trafficStop) waitForTheJunction(*current);
    waysActive = false;
}

void AIVehicle::waitForTheJunction(Transform& entry) {
    Transform* onward = nextNode.get();
    auto* junction = onward ? onward->gameObject().getComponent<RoadJunction>() : nullptr;
    if (!junction) return;
    if (junction->occupancy.enter(*this, entry, Time::time())) {
        junction_ = onward;
        junctionEntry_ = &entry;
        return;
    }
    // Cars from another way are crossing: it waits at the line.
    yielding_ = true;
    AIBrake = true;
    AIAccel = 0.f;
}

void AIVehicle::leaveJunction() {
    if (Transform* at = junction_.get())
        if (auto* junction = at->gameObject().getComponent<RoadJunction>()) junction->occupancy.leave(*this);
    junction_ = nullptr;
    junctionEntry_ = nullptr;
}

Transform* AIVehicle::RandomWay(Transform* node, int maxWays) {
    const RoadJunction* junction = node ? node->gameObject().getComponent<RoadJunction>() : nullptr;
    if (maxWays == 1) {
        randomWays = 1;
    } else if (junction) {
        // The exits a car can take: set, named by a whole number, and not the way it came in.
        int valid[RoadJunction::kMaxWays];
        int count = 0;
        for (int r = 1; r <= std::min(maxWays, RoadJunction::kMaxWays); ++r) {
            const Transform* exit = junction->way(r);
            if (!exit || exit == lastNode.get()) continue;
            if (!bm::traffic::exitNumber(exit->gameObject().name())) {
                if (badExitLogged_) continue;
                badExitLogged_ = true;
                Log::warning(str(junction->gameObject().name(), ": exit ", r, " is named \"",
                                 exit->gameObject().name(), "\", not a whole number; no car takes it"));
                continue;
            }
            valid[count++] = r;
        }
        if (count > 0) {
            const int r = valid[Random::range(0, count)];
            randomWays = r;
            Transform* exit = junction->way(r);
            oneWay = junction->wayMode(r) == 0;
            wayMove =
                *bm::traffic::exitNumber(exit->gameObject().name()) >= 2 ? WayMove::Left : WayMove::Right;
            node = exit;
            if (const auto* n = exit->gameObject().getComponent<RoadNode>()) myStatue = n->nodeState;
        }
    }
    maxWidthDistance -= 0.1f;
    if (lastNode) widthDistanceRefrash(lastNode->gameObject().getComponent<RoadNode>());
    return node;
}

void AIVehicle::widthDistanceRefrash(const RoadNode* node) {
    if (!node) return;
    const float w = node->widthDistance;
    if (oneWay) {
        if (maxWidthDistance == w) return;
        maxWidthDistance = w;
        widthDistance = Random::range(-w, w);
        return;
    }
    minWidthDistance = 3.f;
    if (maxWidthDistance == w) return;
    maxWidthDistance = std::clamp(w, 3.f, 20.f);
    widthDistance = Random::range(3.f, maxWidthDistance);
}
