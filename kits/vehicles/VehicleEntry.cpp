/*
 * Takes the hero into a vehicle and out again as a state machine: OnFoot, GettingIn, Seated,
 * GettingOut. Trigger callbacks remember the vehicle he stands at; beginGetIn() and beginGetOut()
 * check the state and start a coroutine that walks him and swings the door over several frames.
 * While he is seated, lateUpdate() copies the seat's pose onto him. finishOnFoot() is the common
 * way back to OnFoot, also when a get-in is abandoned or the vehicle disappears, and it undoes
 * what freeze() switched off.
 */
#include "kits/vehicles/VehicleEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kits/touch/Input.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/DrivingControls.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/vehicles/VehicleCamera.h"

namespace bm::vehicles {

namespace {

constexpr const char* kFirstSide = "HandleTrigger";
constexpr const char* kSecondSide = "HandleTrigger1";
constexpr float kDoorOpen = 45.f;

bool isVolume(const GameObject& o) {
    return o.compareTag(kFirstSide) || o.compareTag(kSecondSide);
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void VehicleEntry::logOnce(const std::string& what) {
    if (std::find(logged_.begin(), logged_.end(), what) != logged_.end()) return;
    logged_.push_back(what);
    Log::warning(gameObject().name() + ": " + what);
}

// Fetching the manager also registers this hero with it, so the order in which the two are created
// does not matter.
ControlManager* VehicleEntry::manager() {
    ControlManager* m = ControlManager::instance();
    if (m && m->entry() != this) m->setEntry(this);
    return m;
}

void VehicleEntry::awake() {
    manager();
}

void VehicleEntry::onDestroy() {
    // Asks for the instance directly, since manager() would register the hero again. The
    // comparison leaves another hero's registration alone.
    if (ControlManager* m = ControlManager::instance(); m && m->entry() == this) m->setEntry(nullptr);
}

void VehicleEntry::onDisable() {
    // The sequences stop with the object; a hero half way in or out stands on his feet again.
    if (state_ == State::GettingIn || state_ == State::GettingOut) finishOnFoot();
}

// ---------------------------------------------------------------------------------------
// The get-in volumes

void VehicleEntry::onTriggerStay(Collider& other) {
    GameObject& volume = other.gameObject();
    if (!isVolume(volume)) return;
    auto* root = volume.getComponentInParent<VehicleComponents>();
    // Contacts count only on foot; during a sequence or a ride the candidate stays as it was.
    if (!root || state_ != State::OnFoot) return;
    candidate_ = root;
    candidateVolume_ = &volume;
    ControlManager* m = manager();
    if (!m) return;
    m->showGetInButton(root->Mobileobject);
    const bool keyHeld = touch::Input::getKey(Key::F) || touch::Input::getButton(controls::kGetIn);
    if (!keyHeld) keyReleased_ = true;
    // keyReleased_ is cleared when a get-in or get-out starts, so a key still held from getting
    // out does not put him straight back in.
    if (m->controlMode == ControlMode::Simple && keyHeld && keyReleased_) m->getIn();
}

void VehicleEntry::onTriggerExit(Collider& other) {
    ControlManager* m = manager();
    GameObject& volume = other.gameObject();
    if (!isVolume(volume)) {
        if (m) m->hideSecondGetInButton();
        return;
    }
    if (m) m->hideGetInButtons();
    // Only the remembered volume clears the candidate: stepping out of one door's volume while
    // standing in the other's keeps the other, and its next onTriggerStay shows the button again.
    if (candidateVolume_.get() == &volume) {
        candidate_ = nullptr;
        candidateVolume_ = nullptr;
    }
}

// ---------------------------------------------------------------------------------------
// Getting in

bool VehicleEntry::beginGetIn(VehicleComponents* vehicle) {
    if (state_ != State::OnFoot) return false;
    // A vehicle passed in needs no contact and is entered by its handleTrigger, even if that is
    // null. Without one, the remembered candidate is used and its volume must still be active. A
    // refusal returns before anything is changed.
    VehicleComponents* target = vehicle ? vehicle : candidate_.get();
    GameObject* volume = vehicle ? vehicle->handleTrigger.get() : candidateVolume_.get();
    if (!target || !target->gameObject().activeInHierarchy()) return false;
    if (!vehicle && (!volume || !volume->activeInHierarchy())) return false;
    vehicle_ = target;
    controller_ = target->getComponent<VehicleController>();
    kind_ = vehicleKindFor(target->gameObject().name(), target->isBike());
    secondSide_ = volume && volume->compareTag(kSecondSide);
    keyReleased_ = false;
    if (ControlManager* m = manager()) m->hideGetInButtons();
    state_ = State::GettingIn;
    // Frozen before the walk starts, so that physics does not push against the positions walkTo()
    // sets.
    freeze(true);
    startSequence(enterSequence());
    return true;
}

Sequence VehicleEntry::enterSequence() {
    // To the door, facing along the car; the seat is reached from there.
    VehicleComponents* car = vehicle_.get();
    // Taken by value before the first wait, so it stays usable if the car is destroyed meanwhile.
    const Quat facing = car ? car->transform().rotation() : transform().rotation();
    co_await walkTo(standingSpot(), facing);
    // The vehicle can go during any co_await, so it is checked again before it is dereferenced.
    if (!vehicle_) {
        finishOnFoot();
        co_return;
    }
    // The hero pulls the NPC driver out as he opens the door.
    vehicle_->driving = false;
    // With `driving` cleared, the vehicle's own fixedUpdate() throws its driver out on its next
    // counted step.
    co_await swingDoor(sideDoor(), doorYaw());
    sitDown();
    co_await walkTo(vehicle_ && vehicle_->sitPoint ? vehicle_->sitPoint->position() : transform().position(),
                    facing);
    co_await swingDoor(sideDoor(), 0.f);
    if (!vehicle_) {
        finishOnFoot();
        co_return;
    }
    // From here on update() listens for the exit key and lateUpdate() keeps him in the seat.
    state_ = State::Seated;
    // Gives lateUpdate() a place to put him down even if the vehicle goes before the first
    // rideSeat().
    lastSeat_ = transform().position();
    if (VehicleController* c = controller_.get()) {
        c->setEnabled(true);  // a helicopter called by the phone waits with its controller off
        c->playerDriving = true;
    }
    if (auto* ai = vehicle_->getComponent<VehicleAI>()) ai->vehicleStatus = VehicleStatus::Player;
    if (ControlManager* m = manager()) {
        if (m->playerCamera) m->playerCamera->setActive(false);
        if (VehicleCamera* cam = m->vehicleCamera.get()) {
            cam->gameObject().setActive(true);
            cam->follow(vehicle_->transform(), vehicle_->cameraViewSetting);
        }
        m->seatedChanged(true, kind_ == VehicleKind::Helicopter);
    }
}

// ---------------------------------------------------------------------------------------
// Getting out

bool VehicleEntry::beginGetOut() {
    if (state_ != State::Seated) return false;
    state_ = State::GettingOut;
    keyReleased_ = false;
    // Control is dropped before the door opens: with playerDriving false and the status EmptyOn,
    // the controller falls back to its parked input and brakes while he climbs out.
    if (VehicleController* c = controller_.get()) c->playerDriving = false;
    if (vehicle_)
        if (auto* ai = vehicle_->getComponent<VehicleAI>()) ai->vehicleStatus = VehicleStatus::EmptyOn;
    startSequence(leaveSequence());
    return true;
}

// Runs to its end even if the vehicle is gone: sideDoor() then gives null, which swingDoor()
// accepts, and standingSpot() starts from the hero's own position.
Sequence VehicleEntry::leaveSequence() {
    co_await swingDoor(sideDoor(), doorYaw());
    standUp();
    const Quat facing = vehicle_ ? vehicle_->transform().rotation() : transform().rotation();
    co_await walkTo(standingSpot(), facing);
    co_await swingDoor(sideDoor(), 0.f);
    finishOnFoot();
}

void VehicleEntry::finishOnFoot() {
    // Read before state_ is overwritten below. It tells a real ride from an abandoned get-in,
    // which never took control or switched cameras and so has neither to give back.
    const bool wasSeated = state_ == State::Seated || state_ == State::GettingOut;
    if (wasSeated) {
        if (VehicleController* c = controller_.get()) c->playerDriving = false;
        if (vehicle_)
            if (auto* ai = vehicle_->getComponent<VehicleAI>()) ai->vehicleStatus = VehicleStatus::EmptyOn;
    }
    // Pose and components are restored while kind_ still names the vehicle he used, since the seat
    // parameter depends on it.
    standUp();
    freeze(false);
    state_ = State::OnFoot;
    vehicle_ = nullptr;
    controller_ = nullptr;
    ControlManager* m = manager();
    if (!m || !wasSeated) return;
    if (VehicleCamera* cam = m->vehicleCamera.get()) cam->gameObject().setActive(false);
    if (m->playerCamera) {
        // The rig follows the hero with a lag: it starts where he stands, not where he got in.
        m->playerCamera->transform().setPosition(transform().position());
        m->playerCamera->setActive(true);
    }
    m->seatedChanged(false, false);
}

// ---------------------------------------------------------------------------------------
// Every frame

void VehicleEntry::update() {
    ControlManager* m = manager();  // also registers with a manager made after the hero
    if (!touch::Input::getKey(Key::F)) keyReleased_ = true;
    if (state_ != State::Seated) return;
    if (m && m->controlMode == ControlMode::Simple && touch::Input::getKeyDown(Key::F) && keyReleased_)
        m->getOut();
}

void VehicleEntry::lateUpdate() {
    if (state_ != State::Seated) return;
    VehicleComponents* car = vehicle_.get();
    // He is not parented to the vehicle but follows it by copying, so its loss has to be noticed
    // here.
    if (!car || car->gameObject().isDestroying() || !car->gameObject().activeInHierarchy()) {
        // The vehicle went with him in it: he is put down where it was.
        transform().setPosition(lastSeat_ + Vector3::up * 0.5f);
        finishOnFoot();
        return;
    }
    rideSeat();
}

void VehicleEntry::rideSeat() {
    VehicleComponents* car = vehicle_.get();
    if (!car) return;
    if (Transform* seat = car->sitPoint.get())
        transform().setPositionAndRotation(seat->position(), seat->rotation());
    else {
        logOnce(car->gameObject().name() + " has no sitPoint; the hero rides at its origin");
        transform().setPositionAndRotation(car->transform().position(), car->transform().rotation());
    }
    // Refreshed each frame he rides, so it holds the last good place when the vehicle disappears.
    lastSeat_ = transform().position();
}

// ---------------------------------------------------------------------------------------
// The steps of the sequences

Sequence VehicleEntry::walkTo(Vec3 position, Quat rotation) {
    const Vec3 from = transform().position();
    const Quat turnFrom = transform().rotation();
    // At a walkSpeed of 1.5, 3 m take 2 s; if walkSecondsMax is shorter he moves faster instead.
    // The floor of 0.1 prevents a division by zero.
    const float seconds =
        std::min(Vector3::distance(from, position) / std::max(walkSpeed, 0.1f), walkSecondsMax);
    Animator* animator = getComponent<Animator>();
    for (float t = 0.f; t < seconds;) {
        co_await nextFrame();
        t += Time::deltaTime();
        const float f = std::clamp(t / seconds, 0.f, 1.f);
        transform().setPositionAndRotation(glm::mix(from, position, f),
                                           Quaternion::slerp(turnFrom, rotation, f));
        if (animator) animator->setFloat("Forward", state_ == State::GettingIn ? 0.5f : 0.f);
    }
    // Also covers a walk of no length, where the loop never runs and only this sets the rotation.
    transform().setPositionAndRotation(position, rotation);
    if (animator) animator->setFloat("Forward", 0.f);
}

Sequence VehicleEntry::swingDoor(Transform* door, float yaw) {
    if (!door) co_return;
    // The raw pointer could dangle across a wait; the Ref is tested after each frame and ends the
    // swing if the door is gone.
    Ref<Transform> hinge = door;
    // Brings the angle into -180..180: a door standing at 315 counts as -45, so closing it turns
    // 45 degrees and not 315.
    const float from = Mathf::deltaAngle(0.f, door->localEulerAngles().y);
    for (float t = 0.f; t < doorSeconds;) {
        co_await nextFrame();
        if (!hinge) co_return;
        t += Time::deltaTime();
        const Vec3 e = hinge->localEulerAngles();
        hinge->setLocalEulerAngles({e.x, lerp(from, yaw, std::clamp(t / doorSeconds, 0.f, 1.f)), e.z});
    }
}

float VehicleEntry::doorYaw() const {
    // flipdoor swaps the two signs: the second side normally gives -45, and with flipdoor set it
    // gives 45.
    const bool mirrored = vehicle_ && vehicle_->flipdoor;
    // The first side's door swings out with a positive yaw, the second's with a negative one.
    return (secondSide_ != mirrored) ? -kDoorOpen : kDoorOpen;
}

Transform* VehicleEntry::sideDoor() {
    VehicleComponents* car = vehicle_.get();
    // Null means no door to swing, and swingDoor() then returns at once. A bike gets it without a
    // warning.
    if (!car || kind_ == VehicleKind::Bike) return nullptr;
    Transform* door = secondSide_ ? car->door1.get() : car->door.get();
    if (!door)
        logOnce(car->gameObject().name() + (secondSide_ ? " has no door1" : " has no door") +
                "; it stays shut");
    return door;
}

GameObject* VehicleEntry::sideVolume() const {
    VehicleComponents* car = vehicle_.get();
    if (!car) return nullptr;
    return secondSide_ ? car->handleTrigger1.get() : car->handleTrigger.get();
}

// Beside the door, on the ground.
Vec3 VehicleEntry::standingSpot() const {
    Vec3 spot = transform().position();
    if (const GameObject* volume = sideVolume()) spot = volume->transform().position();
    RaycastHit hit;
    // The ray starts 1 m above the spot and is 6 m long, so from a volume at height 1 it finds
    // ground between 2 and -4. A hit on the vehicle itself is ignored, or he would be stood on its
    // bodywork; the spot then keeps its height, as it does when nothing is hit.
    if (Physics::raycast(spot + Vector3::up * 1.f, Vector3::down, hit, 6.f, Physics::kAllLayers,
                         QueryTriggerInteraction::Ignore) &&
        !(vehicle_ && hit.collider && hit.collider->attachedRigidbody() &&
          &hit.collider->attachedRigidbody()->gameObject() == &vehicle_->gameObject()))
        spot.y = hit.point.y;
    return spot;
}

void VehicleEntry::setSeatPose(bool on) {
    Animator* animator = getComponent<Animator>();
    // Bikes have a pose parameter of their own; an empty name leaves the animator untouched.
    const std::string& parameter = kind_ == VehicleKind::Bike ? bikeSeatParameter : seatParameter;
    if (animator && !parameter.empty()) animator->setBool(parameter, on);
}

void VehicleEntry::sitDown() {
    setSeatPose(true);
}

void VehicleEntry::standUp() {
    setSeatPose(false);
}

void VehicleEntry::freeze(bool frozen) {
    Rigidbody* body = getComponent<Rigidbody>();
    Animator* animator = getComponent<Animator>();
    // A second freeze would record the components as already off and lose their real state, so
    // repeated calls do nothing. It also lets finishOnFoot() unfreeze without asking.
    if (frozen == isFrozen_) return;
    isFrozen_ = frozen;
    if (frozen) {
        frozen_.clear();
        for (const auto& b : whileSeatedOff)
            if (b) {
                // The earlier state is kept with each behaviour, so one that was off before he got
                // in stays off afterwards.
                frozen_.push_back({b, b->enabled()});
                b->setEnabled(false);
            }
        collidersOff_.clear();
        for (Collider* c : gameObject().getComponents<Collider>())
            if (c->enabled()) {
                // Only colliders that were on are listed, so thawing does not enable others.
                collidersOff_.emplace_back(c);
                c->setEnabled(false);
            }
        if (body) {
            wasKinematic_ = body->isKinematic();
            body->setVelocity(Vec3(0.f));
            body->setIsKinematic(true);
        }
        if (animator) {
            hadRootMotion_ = animator->applyRootMotion;
            animator->applyRootMotion = false;
        }
        return;
    }
    // Entries are tested because a behaviour may have been destroyed during the ride.
    for (const Frozen& f : frozen_)
        if (f.behaviour) f.behaviour->setEnabled(f.wasEnabled);
    frozen_.clear();
    for (const auto& c : collidersOff_)
        if (c) c->setEnabled(true);
    collidersOff_.clear();
    if (body) {
        body->setIsKinematic(wasKinematic_);
        // He starts from rest, whatever speed the vehicle had.
        body->setVelocity(Vec3(0.f));
    }
    if (animator) animator->applyRootMotion = hadRootMotion_;
}

}  // namespace bm::vehicles
