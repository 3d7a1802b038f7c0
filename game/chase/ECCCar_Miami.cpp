/*
 * Drives a chase car by moving its transform rather than by forces. Each frame update() puts the
 * car on the ground, measures the distance to the target, and lets that distance decide whether
 * shooters are manned or dismissed and whether the car drives or stands. A driving car then picks
 * a turn of -1, 0 or 1 in steer(), where the feelers outrank the target, and Rotate() carries it
 * out. The player's car skips steer() and gets its turn from outside. start() must run first, as
 * it finds the body, the health and the "Base" child that the rest uses.
 */
#include "game/chase/ECCCar_Miami.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/chase/ChaseObstacle.h"
#include "game/combat/DamageManager.h"
#include "game/vehicles/police_Activated.h"

using namespace bm;

namespace {

constexpr float kStraightenRate = 5.f;  // of the body's yaw and the wheels' when straightening
constexpr float kWheelSteerRate = 10.f;
constexpr float kWobbleRate = 50.f;  // the drift's yaw shivers by a degree at this rate
constexpr float kStartRayAbove = 5.f;
constexpr float kStartRayLength = 100.f;

// Drops the height so that angles are compared on the ground plane; a target up a slope would
// otherwise seem further off the heading than it is.
Vec3 flat(Vec3 v) {
    v.y = 0.f;
    return v;
}

}  // namespace

void ECCCar_Miami::start() {
    base_ = transform().find("Base");
    body_ = transform().root().gameObject().getComponent<Rigidbody>();
    health_ = transform().root().gameObject().getComponent<DamageManager>();
    // A police spawner with a player object overrides the target set on the car; without one the
    // earlier target stays.
    if (police_Activated* police = police_Activated::ins) {
        if (police->playerObject) chaseTarget = &police->playerObject->transform();
    }
    findForwardPoint(kStartRayLength);
    if (base_) base_->lookAt(forwardPoint);
    chaseAngle = Random::range(chaseAngleRange.x, chaseAngleRange.y);
    speed += Random::range(0.f, speedVariation);
    activepolice.resize(Activpos.size());
}

// Clears the bit of the car's own layer from the mask: on layer 8 that is bit 256, whatever the
// chosen mask holds.
LayerMask ECCCar_Miami::ground() const {
    const int mask = police_Activated::ins ? police_Activated::ins->groundLayer.value : groundLayer.value;
    return LayerMask(mask & ~(1 << gameObject().layer()));
}

// When a spawner exists its ground object is the answer even if it is null; the car's own is not
// tried then.
Transform* ECCCar_Miami::fallbackGround() const {
    if (police_Activated* police = police_Activated::ins) return police->groundObject.get();
    return groundObject.get();
}

// False wherever there is no police spawner, so in such a scene the player's car stays out of
// steer() only because it has no target.
bool ECCCar_Miami::isPlayerCar() const {
    const police_Activated* police = police_Activated::ins;
    return police && police->playerObject.get() == &gameObject();
}

// Casts down from 5 above the car and 1 ahead of it. If neither the ray nor an active fallback
// gives a height, forwardPoint keeps its former value.
void ECCCar_Miami::findForwardPoint(float rayLength) {
    const Transform& t = transform();
    const Vec3 from = t.position() + t.up() * kStartRayAbove + t.forward();
    RaycastHit hit;
    if (Physics::raycast(from, Vector3::down, hit, rayLength, ground(), QueryTriggerInteraction::Ignore)) {
        forwardPoint = hit.point;
        return;
    }
    // No ground ahead: the body looks level along the car.
    const Transform* fallback = fallbackGround();
    if (fallback && fallback->gameObject().activeInHierarchy())
        forwardPoint = Vec3(from.x, fallback->position().y, from.z);
}

void ECCCar_Miami::followGround() {
    if (fixedHeight) {
        Vec3 local = transform().localPosition();
        local.y = localHeight;
        transform().setLocalPosition(local);
        return;
    }
    Vec3 p = transform().position();
    RaycastHit hit;
    // Starting 10 above the car with a length of 20, the ray finds ground from 10 above to 10
    // below it, so a car that has sunk into a rising street is lifted back out.
    if (Physics::raycast(p + Vector3::up * kGroundRayStart, Vector3::down, hit, kGroundRayLength, ground(),
                         QueryTriggerInteraction::Ignore)) {
        p.y = hit.point.y;
    } else if (const Transform* fallback = fallbackGround();
               fallback && fallback->gameObject().activeInHierarchy()) {
        p.y = fallback->position().y;
    } else {
        return;  // over nothing: the car keeps its height until it finds ground again
    }
    transform().setPosition(p);
}

// On a miss the height is kept, but "Base" is aimed again all the same.
void ECCCar_Miami::L() {
    Vec3 p = transform().position();
    RaycastHit hit;
    if (Physics::raycast(p + Vector3::up * kGroundRayStart, Vector3::down, hit, kGroundRayLength, ground(),
                         QueryTriggerInteraction::Ignore)) {
        p.y = hit.point.y + kSnapClearance;
        transform().setPosition(p);
    }
    findForwardPoint(kStartRayLength);
    if (base_) base_->lookAt(forwardPoint);
}

// The order matters: height first, then the distance that rules both shooters and stopping, then
// the drive, then the steering, whose turn bends the next frame's step. The shooter countdown
// comes before the stop test, so a car standing close to its target still mans its seats.
void ECCCar_Miami::update() {
    // A wreck is the physics' to throw: it neither drives nor keeps to the ground.
    if (health_ && health_->nowapawn) return;
    followGround();
    // Without a target the distance is infinite, so the car neither counts as close nor stops, and
    // drives on.
    d = chaseTarget ? Vector3::distance(transform().position(), chaseTarget->position())
                    : std::numeric_limits<float>::infinity();

    if (d <= ShooterspawnDist) {
        if (Shooterspawntime > 0.f) Shooterspawntime -= Time::deltaTime();
        // At or below 0: a countdown that starts at 0 mans the seats at once.
        if (Shooterspawntime <= 0.f && !once) manShooters();
    } else {
        // Runs on every frame out of range and resets the countdown, so two approaches of 3 s each
        // do not add up to the 5 s wait.
        dismissShooters();
        // Left behind the car is a body of its own again; it only stays so while it stands,
        // since driving on makes it kinematic before the next physics step.
        if (body_ && d < MinimumDist) body_->setIsKinematic(false);
    }
    if (d < MinimumDist) return;

    transform().translate(Vec3(0.f, 0.f, speed * speedMultiplier * Time::deltaTime()), Space::Self);
    if (body_) body_->setIsKinematic(true);
    if (chaseTarget) targetPosition = chaseTarget->position();
    // The player's car is steered by its controller, and a car with nothing to chase goes on.
    if (isPlayerCar() || !chaseTarget) return;
    steer();
}

void ECCCar_Miami::steer() {
    if (avoidObstacles) {
        // The right side is tested first, so a car blocked on both sides turns left. Either hit
        // returns early, which leaves the target out of the decision for this frame.
        if (rightFeelerBlocked()) {
            Rotate(-1.f);
            return;
        }
        if (leftFeelerBlocked()) {
            Rotate(1.f);
            return;
        }
    }
    const Vec3 heading = flat(transform().forward());
    const Vec3 toTarget = flat(targetPosition - transform().position());
    float direction = 0.f;
    // The angle has no sign, so it only tells whether the target is outside the dead zone;
    // ChaseAngle() gives the side. With chaseAngle 20, a target 15 degrees off gives direction 0
    // and one 30 degrees off a full turn. The length test keeps a zero vector out of the angle.
    if (glm::length(toTarget) > 1e-4f && Vector3::angle(heading, toTarget) > chaseAngle)
        direction = ChaseAngle(heading, toTarget, Vector3::up);
    Rotate(direction);
}

// `once` is set before the template is tested, so a car without one does not try again each frame.
// The list is resized to match the seats, since activepolice[i] belongs to Activpos[i] and an
// empty seat leaves a null entry.
void ECCCar_Miami::manShooters() {
    once = true;
    activepolice.resize(Activpos.size());
    if (!policeshooter) return;
    Transform& root = transform().root();
    auto* crew = root.gameObject().getComponent<DamageManager>();
    for (size_t i = 0; i < Activpos.size(); ++i) {
        if (!Activpos[i]) continue;
        const Transform& seat = Activpos[i]->transform();
        GameObject& shooter = instantiate(*policeshooter, seat.position(), seat.rotation(), &root);
        activepolice[i] = &shooter;
        // The men on the seats are the car's crew: they fall with it.
        if (crew) crew->policeMan.emplace_back(&shooter);
    }
}

void ECCCar_Miami::dismissShooters() {
    auto* crew = transform().root().gameObject().getComponent<DamageManager>();
    for (Ref<GameObject>& shooter : activepolice) {
        if (!shooter) continue;
        // The man leaves the crew list before he is destroyed, so the list keeps no entry for him.
        if (crew)
            std::erase_if(crew->policeMan,
                          [&](const Ref<GameObject>& man) { return man.get() == shooter.get(); });
        destroy(*shooter);
        shooter = nullptr;
    }
    Shooterspawntime = kShooterWait;
    once = false;
}

// Looks at every hit along the ray, not just the nearest, so the car's own collider or a harmless
// object cannot hide an obstacle behind it. Other cars are found from the root of what was hit,
// whichever of their parts the ray meets.
bool ECCCar_Miami::feelerBlocked(float side) const {
    const Transform& t = transform();
    const Vec3 from = t.position() + t.up() * kFeelerHeight + t.right() * side;
    for (const RaycastHit& hit : Physics::raycastAll(from, t.forward(), detectDistance, Physics::kAllLayers,
                                                     QueryTriggerInteraction::Ignore)) {
        if (!hit.collider) continue;
        GameObject& object = hit.collider->gameObject();
        if (object.getComponentInParent<ChaseObstacle>()) return true;
        auto* car = object.transform().root().gameObject().getComponentInChildren<ECCCar_Miami>();
        if (car && car != this) return true;
    }
    return false;
}

bool ECCCar_Miami::rightFeelerBlocked() const {
    // Half the spread to each side: with detectAngle 2 the rays start 1 m right and 1 m left of
    // the middle.
    return feelerBlocked(detectAngle * 0.5f);
}

bool ECCCar_Miami::leftFeelerBlocked() const {
    return feelerBlocked(-detectAngle * 0.5f);
}

// The cross product of up and forward points right, and only the sign of the dot product counts.
// With up (0,1,0) and forward (0,0,1) it is (1,0,0), so a target direction of (2,0,5) gives 2 and
// the result is 1.
float ECCCar_Miami::ChaseAngle(Vec3 forward, Vec3 targetDirection, Vec3 up) {
    const float side = Vector3::dot(Vector3::cross(up, forward), targetDirection);
    if (side > 0.f) return 1.f;
    if (side < 0.f) return -1.f;
    return 0.f;
}

void ECCCar_Miami::Rotate(float r) {
    const float dt = Time::deltaTime();
    // Limits the count to the wheels present: frontWheels 2 with an empty list gives 0, and so
    // does a negative value.
    const size_t steering = static_cast<size_t>(std::clamp(frontWheels, 0, static_cast<int>(wheels.size())));
    if (r == 0.f) {
        if (base_) {
            Vec3 e = base_->localEulerAngles();
            e.y = Mathf::lerpAngle(e.y, 0.f, dt * kStraightenRate);
            base_->setLocalEulerAngles(e);
        }
        if (chassis) {
            Vec3 e = chassis->localEulerAngles();
            e.z = Mathf::lerpAngle(e.z, 0.f, dt * leanReturnSpeed);
            chassis->setLocalEulerAngles(e);
        }
        for (size_t i = 0; i < steering; ++i) {
            if (!wheels[i]) continue;
            Vec3 e = wheels[i]->localEulerAngles();
            e.y = Mathf::lerpAngle(e.y, 0.f, dt * kStraightenRate);
            wheels[i]->setLocalEulerAngles(e);
        }
        return;
    }
    // The one step that changes the heading: at 200 degrees per second, a full turn in a 0.02 s
    // frame adds 4 degrees. A fractional r turns the car proportionally slower.
    transform().rotate(Vec3(0.f, rotateSpeed * r * dt, 0.f), Space::Self);
    if (base_) {
        const float yaw = base_->localEulerAngles().y;
        const float drift = driftAngle * r + std::sin(Time::time() * kWobbleRate);
        base_->setLocalEulerAngles({rightAngle, Mathf::lerpAngle(yaw, drift, dt), 0.f});
    }
    if (chassis) {
        Vec3 e = chassis->localEulerAngles();
        e.z = Mathf::lerpAngle(e.z, leanAngle * r, dt);
        chassis->setLocalEulerAngles(e);
    }
    for (size_t i = 0; i < steering; ++i) {
        if (!wheels[i]) continue;
        Vec3 e = wheels[i]->localEulerAngles();
        // Wheels head for the same angle as the drifting body, but at ten times its rate, so they
        // are seen to turn in first.
        e.y = Mathf::lerpAngle(e.y, driftAngle * r, dt * kWheelSteerRate);
        wheels[i]->setLocalEulerAngles(e);
    }
}
