#pragma once
// The arcade chase car: it always drives forward, turns toward its target at a fixed rate and
// steers round obstacles and other chase cars with two feeler rays. Its body drifts ("Base"
// yaws into the turn), leans (the chassis rolls) and its front wheels steer; none of that
// touches the car's own heading.
//
// In the open world it drives a police car: its target is the police spawner's chase target
// (the hero, who may be driving), it drops police shooters onto its seats once it has been
// close for a while and takes them back when it falls behind. In the endless chase scene it is
// also the player's car, turned by the chase controller through Rotate() and given no target.
// Without a police spawner in the scene a car keeps the target, ground layers and ground object
// its scene gave it.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace bm {
class Rigidbody;
}
class DamageManager;

class ECCCar_Miami : public bm::Behaviour {
public:
    static constexpr float kShooterWait = 5.f;  // s, the countdown each approach starts from
    static constexpr float kFeelerHeight = 0.2f;
    static constexpr float kGroundRayStart = 10.f;  // the ground ray starts this far above the car
    static constexpr float kGroundRayLength = 20.f;
    static constexpr float kSnapClearance = 0.1f;  // L() puts the car this far above the ground

    bm::Ref<bm::Transform> chaseTarget;  // taken from the police spawner at start when there is one
    bm::Vec3 targetPosition{0.f};
    bm::Vec3 forwardPoint{0.f};  // the ground point ahead the body "Base" looks at
    float rightAngle = 0.f;      // pitch of "Base" while turning, degrees
    float speed = 10.f;          // m/s, raised once at start by up to speedVariation
    float speedVariation = 2.f;
    float speedMultiplier = 1.f;
    float MinimumDist = 10.f;  // nearer than this to the target, the car stands
    float Shooterspawntime = kShooterWait;
    float ShooterspawnDist = 14.f;
    std::vector<bm::Ref<bm::GameObject>> Activpos;      // seat points for shooters
    std::vector<bm::Ref<bm::GameObject>> activepolice;  // the shooters present, one per seat
    bm::Ref<bm::GameObject> policeshooter;              // template
    float rotateSpeed = 200.f;                          // degrees per second
    float driftAngle = 50.f;
    float leanAngle = 10.f;
    float leanReturnSpeed = 5.f;
    bm::Ref<bm::Transform> chassis;  // optional: the body that leans
    std::vector<bm::Ref<bm::Transform>> wheels;
    int frontWheels = 2;     // the first frontWheels of wheels steer
    float chaseAngle = 0.f;  // dead zone round the heading, drawn at start from chaseAngleRange
    bm::Vec2 chaseAngleRange{0.f, 30.f};
    bool avoidObstacles = true;
    float detectAngle = 2.f;  // sideways spread of the two feelers, metres
    float detectDistance = 3.f;
    bm::Ref<bm::GameObject> trail;  // optional, switched on by the chase controller
    float d = 0.f;                  // distance to the target this frame
    bool once = false;              // the shooters are on their seats
    // Kept from the car's first design; they change nothing.
    bool chaseOtherCars = true;
    float changeTargetChance = 0.01f;

    // Used when the scene has no police spawner (the endless chase). The ground rays never
    // meet the car's own layer, so cars neither find themselves nor climb onto each other.
    bm::LayerMask groundLayer = bm::Physics::kDefaultRaycastLayers;
    bm::Ref<bm::Transform> groundObject;
    // The car's first design held every car at one local height; this city's streets are not
    // level with it, so by default the car's height follows the ground under it.
    bool fixedHeight = false;
    float localHeight = 20.5f;

    void start() override;
    void update() override;

    // -1 turns left, +1 right, 0 straightens the body, the lean and the front wheels.
    void Rotate(float rotateDirection);
    // +1 when targetDirection lies right of forward, -1 left, 0 straight ahead or behind.
    static float ChaseAngle(bm::Vec3 forward, bm::Vec3 targetDirection, bm::Vec3 up);
    // Ground snap: onto the ground under the car, then "Base" looks at the ground ahead.
    void L();

    // Which of the two feelers meets an obstacle or another chase car this frame.
    bool rightFeelerBlocked() const;
    bool leftFeelerBlocked() const;

private:
    bm::LayerMask ground() const;
    bm::Transform* fallbackGround() const;
    bool isPlayerCar() const;
    bool feelerBlocked(float side) const;
    void followGround();
    void findForwardPoint(float rayLength);
    void manShooters();
    void dismissShooters();
    void steer();

    bm::Ref<bm::Transform> base_;
    bm::Ref<bm::Rigidbody> body_;
    bm::Ref<DamageManager> health_;
};
