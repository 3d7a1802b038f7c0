#pragma once
// The driver of one traffic vehicle: who drives it (`vehicleStatus`), the throttle, steering and
// brake it asks of the vehicle's controller, and the speed and gearbox the controller reports
// back (the vehicle kit's VehicleAI holds what the two share). The kit sets the status to Player
// when the hero sits down and to EmptyOn when he gets out; a vehicle's health reads it.
//
// While the status is AI, one physics step in `interval` (counted by this component itself) it
// casts six feeler rays from `raycastPoint`, keeps to a lane offset, stops at red lights, queues
// behind a car held at one, honks, waits, brakes and backs up when blocked, brakes for the hero,
// and follows the traffic kit's road nodes, drawing an exit at each junction. Between the
// feelers a look-ahead keeps it at a speed it can stop from behind what is in front, lanes are
// measured across the road, corrections never take it over the kerb, and a car that stands
// blocked (or pushes against what the feelers miss) honks and backs off. With any other
// status it leaves the vehicle alone: a car the hero takes is his, and one he leaves stays
// parked.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "kits/traffic/RoadNode.h"
#include "kits/vehicles/VehicleAI.h"

using VehicleStatus = bm::vehicles::VehicleStatus;

enum class WayMove : int { Center = 1, Right = 2, Left = 3 };

class AIVehicle : public bm::vehicles::VehicleAI {
public:
    // The scene's tuning: throttle and steering rates, how near a node counts as reached, and
    // the feelers' reach ahead and behind and the spread of the side ones.
    float forwardSpeed = 1.f, steerSpeed = 1.f, nextNodeDistance = 10.f;
    float rayCastLentgh = 1.f, rayCastBackLentgh = 1.f, rayCastAngle = 1.f;
    bm::Ref<bm::Transform> raycastPoint;
    bm::LayerMask layerMask{~0};
    bool trafficStop = false;
    bool AIActive = true;
    bm::Ref<bm::Transform> currentNode, lastNode, nextNode;
    WayMove wayMove = WayMove::Center;
    std::string myStatue;
    // The lane: its offset from the node line, kept within the road's limits.
    bool oneWay = false;
    float widthDistance = 0.f, minWidthDistance = 0.f, maxWidthDistance = 0.f;
    bm::Ref<bm::AudioSource> horn;
    // The run's own state: waiting when blocked, the feelers' steering, the throttle asked,
    // the stop clock, the heading to the next node and the junction's exit drawn.
    float waitingTime = 0.f, raycastSteer = 0.f, currentFwdSpeed = 0.f, stopTimer = 0.f, targetAngle = 0.f;
    int randomWays = 0;
    bool wayActive = false, waysActive = false, RearGear = false;
    bm::Ref<bm::Transform> player;
    bm::Ref<bm::traffic::RoadNode> nodeComponenet;
    int interval = 3;
    float hittingTimer = 0.f;

    // Town speeds (km/h): above `cruiseSpeed` the driver lifts off, and below `turnSpeed` while
    // it crosses a junction or comes up to one.
    float cruiseSpeed = 45.f;
    float turnSpeed = 22.f;
    // The horn's loudness, and the metres from the listener within which it is heard.
    float hornVolume = 0.8f;
    float hornRange = 60.f;
    // From `raycastPoint` back to the rear bumper (metres): the backward ray starts there.
    float rearReach = 4.5f;
    // Following: the gap (metres ahead of the nose) left to whatever stands straight ahead,
    // and the braking (m/s²) the driver plans with. A look-ahead ray as long as the car needs
    // to stop sets the speed it may go (`followLimit`, km/h), so a car slows behind a slower
    // one and stops behind a stopped one instead of running into it.
    float followGap = 5.5f;
    float followBraking = 4.f;
    // Asking for throttle this long (seconds of its runs) without getting anywhere, the car
    // counts as blocked even with its feelers clear (a kerb or a low post they pass over):
    // it backs off, or stops backing and drives on.
    float stalledAfter = 1.5f;
    // Backing off is done slowly (km/h) and for at most this long (seconds of its runs), so
    // a car does not reverse down the street while people pass its feelers.
    float reverseSpeed = 6.f;
    float reverseFor = 1.5f;
    // Standing this long (seconds of its runs) behind something that is neither a car going
    // its way nor a line held at a light, it honks and starts the blocked cycle.
    float patience = 2.f;

    // The set-up of "when starting", also run by the traffic spawner each time it sends a
    // pooled vehicle off again (it sets the status, the nodes and the direction first).
    void beginDriving();

    void start() override;
    void fixedUpdate() override;
    void onDisable() override;

    // The steps of the driving run, public for the tests.
    void drive(float dt);
    void AIControl();
    bm::Transform* RandomWay(bm::Transform* node, int maxWays);
    void widthDistanceRefrash(const bm::traffic::RoadNode* node);

    long long physicsSteps() const { return steps_; }
    // Some feeler ray hit in the last run.
    bool rayHit() const { return rayHit_; }
    // The speed (km/h) the look-ahead ray left room for in the last run (infinite when clear).
    float followLimit() const { return followLimit_; }
    // Standing in a line behind a car going its way or held at a light.
    bool waitsInLine() const { return inLine_; }
    // Waiting at a junction's line while cars from another way cross it.
    bool yieldsAtJunction() const { return yielding_; }

private:
    struct RayHit {
        float distance = 0.f;
        bm::GameObject* root = nullptr;
    };
    bool castFeeler(bm::Vec3 origin, bm::Vec3 direction, float length, RayHit& hit) const;
    void feelers(float& left, float& right);
    void startWaiting(float from, float to);
    bool queueBehind(const bm::GameObject& other);
    bool headsLike(const bm::GameObject& other) const;
    bool followsVehicle(const bm::GameObject& other) const;
    bool reached(const bm::Transform& from, const bm::Transform& next) const;
    void lookAhead(float dt);
    void watchForStall(float dt);
    bm::Vec3 acrossRoad(const bm::Transform& next) const;
    bm::Vec3 laneAim(const bm::Transform& next) const;
    void keepToItsSide();
    void waitForTheJunction(bm::Transform& entry);
    void leaveJunction();
    bool nearJunction() const;
    void brakeAtDeadEnd();

    long long steps_ = 0;
    bool rayHit_ = false;
    bool badExitLogged_ = false;
    float followLimit_ = 0.f;
    float stalled_ = 0.f;
    float reversed_ = 0.f;
    float blockedFor_ = 0.f;
    bool inLine_ = false;
    bool yielding_ = false;
    // The junction it was let into, and the node it came in by, until it is out of it.
    bm::Ref<bm::Transform> junction_, junctionEntry_;
};
