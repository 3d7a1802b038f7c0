#pragma once
// The driver of one traffic vehicle: who drives it (`vehicleStatus`), the throttle, steering and
// brake it asks of the vehicle's controller, and the speed and gearbox the controller reports
// back (the vehicle kit's VehicleAI holds what the two share). The kit sets the status to Player
// when the hero sits down and to EmptyOn when he gets out; a vehicle's health reads it.
//
// While the status is AI, one physics step in `interval` (counted by this component itself) it
// casts six feeler rays from `raycastPoint`, keeps to a lane offset, stops at red lights, queues
// behind a car held at one, honks, waits, brakes and backs up when blocked, brakes for the hero,
// and follows the traffic kit's road nodes, drawing an exit at each junction. With any other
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

    // The set-up of "when starting", also run by the traffic spawner each time it sends a
    // pooled vehicle off again (it sets the status, the nodes and the direction first).
    void beginDriving();

    void start() override;
    void fixedUpdate() override;

    // The steps of the driving run, public for the tests.
    void drive(float dt);
    void AIControl();
    bm::Transform* RandomWay(bm::Transform* node, int maxWays);
    void widthDistanceRefrash(const bm::traffic::RoadNode* node);

    long long physicsSteps() const { return steps_; }
    // Some feeler ray hit in the last run.
    bool rayHit() const { return rayHit_; }

private:
    struct RayHit {
        float distance = 0.f;
        bm::GameObject* root = nullptr;
    };
    bool castFeeler(bm::Vec3 origin, bm::Vec3 direction, float length, RayHit& hit) const;
    void feelers(float& left, float& right);
    void startWaiting(float from, float to);
    void queueBehind(const bm::GameObject& other);
    bool nearJunction() const;
    void brakeAtDeadEnd();

    long long steps_ = 0;
    bool rayHit_ = false;
    bool badExitLogged_ = false;
};
