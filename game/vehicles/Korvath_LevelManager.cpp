/*
 * Runs a car mission from its first leg to its success as a chain of public steps and timed
 * sequences. pick_car() makes ActiveCar, which the door, passenger and removal steps then act on,
 * so it has to come before them. Getting in leads through a sequence to Set_PickMission() and the
 * second leg; getting out and the pizza hand-over both end in Set_DropMission(), which declares
 * success and schedules the car's removal. Time passes between the steps, so the helpers look up
 * the car, passenger and managers afresh and skip whatever is gone.
 */
#include "game/vehicles/Korvath_LevelManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "game/player/playercontroller.h"
#include "game/vehicles/CarComponents.h"
#include "game/world/GameManager.h"
#include "game/world/LiveGameManager.h"
#include "game/world/TimeController.h"
#include "game/world/Trigger_Functions.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/VehicleEntry.h"

using namespace bm;

namespace {

constexpr float kDoorOpen = -45.f;
// A frame of 5 ms or longer reaches the full angle in one call: 200 * 0.005 = 1, and at 60 frames
// per second 3.3 is capped to 1.
constexpr float kDoorSpeed = 200.f;   // of the way per second: the door all but snaps
constexpr float kToDoor = 1.f;        // seconds from the passenger's first move to the door
constexpr float kThroughDoor = 1.8f;  // seconds the door stays open
constexpr float kPizzaWait = 2.f;
constexpr float kCarRemoval = 2.f;
constexpr float kStepOut = 0.3f;  // the passenger is lifted clear of the seat
constexpr int kSeventhMission = 6;

void setActive(const Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

// The whole text is the key, so "no target 0" and "no target 1" are each logged once. The list
// belongs to this mission object; a new one logs again.
void Korvath_LevelManager::logOnce(const std::string& what) {
    if (std::find(logged_.begin(), logged_.end(), what) != logged_.end()) return;
    logged_.push_back(what);
    Log::warning(gameObject().name() + ": " + what);
}

void Korvath_LevelManager::awake() {
    instance = this;
}

// May give null; the callers here then leave out their HUD work and carry on with the rest.
GameManager* Korvath_LevelManager::manager() {
    return liveGameManager("the mission's HUD and success", noManagerLogged_);
}

void Korvath_LevelManager::setHud(bool enabled) {
    GameManager* gm = manager();
    if (!gm || !gm->Main_Canvas) return;
    // The HUD hides by its canvas, not its object: what runs under it keeps running.
    if (auto* canvas = gm->Main_Canvas->getComponent<Canvas>()) canvas->setEnabled(enabled);
}

// A list that is too short and an empty slot both give null, which callers may hand straight on to
// pointArrowAt().
Transform* Korvath_LevelManager::leg(size_t index) {
    Transform* t = index < target.size() ? target[index].get() : nullptr;
    if (!t) logOnce("no target " + std::to_string(index) + "; the leg has no destination");
    return t;
}

// A null destination clears the arrow's target, and the arrow object is still switched on.
void Korvath_LevelManager::pointArrowAt(Transform* destination) {
    Trigger_Functions* triggers = Trigger_Functions::ins;
    if (!triggers || !triggers->Arrow_follow) {
        logOnce("no guidance arrow to point");
        return;
    }
    if (auto* drawer = triggers->Arrow_follow->getComponent<playercontroller>()) drawer->target = destination;
    triggers->Arrow_follow->setActive(true);
}

// The leg's countdown and its messages.
void Korvath_LevelManager::startLeg() {
    setActive(missioncanvas, false);
    setHud(true);
    // The shared countdown is the fallback; a TimeController on the HUD's own Timer_br takes its
    // place below.
    TimeController* timer = TimeController::ins;
    if (GameManager* gm = manager()) {
        setActive(gm->Start_Mission_msg, true);
        setActive(gm->Timer_br, true);
        if (gm->Timer_br)
            if (auto* own = gm->Timer_br->getComponent<TimeController>()) timer = own;
    }
    if (timer) {
        // Written before Set_Time() so that the call already finds this leg's length. Each leg
        // gets the full Times seconds, with nothing carried over from the one before.
        timer->timeToCompleteLevel = static_cast<float>(Times);
        timer->Set_Time();
    } else {
        logOnce("no mission countdown to start");
    }
}

// The destination object is switched on before the arrow points at it, and the countdown comes
// last, once the demo camera is off and the HUD is back.
void Korvath_LevelManager::Mission_Start() {
    Transform* first = leg(0);
    if (first) first->gameObject().setActive(true);
    pointArrowAt(first);
    setActive(missioncanvas, false);
    setHud(true);
    setActive(democam, false);
    setActive(Destination, true);
    setActive(MyEnemeis, false);
    startLeg();
}

void Korvath_LevelManager::pick_car() {
    if (!Pessenger_Car) {
        logOnce("no Pessenger_Car to make");
        return;
    }
    // Without a spawn point the car appears where the mission object stands, facing the same way.
    const Vec3 at = Car_SpawnPos ? Car_SpawnPos->position() : transform().position();
    const Quat facing = Car_SpawnPos ? Car_SpawnPos->rotation() : transform().rotation();
    ActiveCar = &instantiate(*Pessenger_Car, at, facing);
    setActive(Demo_Pessenger_Car, false);
    // The hero can't use this button during the ride; Set_DropMission() shows it again.
    if (GameManager* gm = manager()) setActive(gm->GetOutCarBtn, false);
    // The copy is switched on explicitly, so an inactive template works too.
    ActiveCar->setActive(true);
    auto* controls = vehicles::ControlManager::instance();
    // The base type is enough for seating the hero, so a bike passes here. The door step asks for
    // CarComponents and would log and skip one.
    auto* car = ActiveCar->getComponent<vehicles::VehicleComponents>();
    if (controls && car)
        controls->getInto(*car);
    else
        logOnce("the mission car has no get-in seat or there is no vehicle control manager");
}

// ---------------------------------------------------------------------------------------
// The passenger

void Korvath_LevelManager::playPassenger(const std::string& state) {
    Animator* animator = pessenger_girl ? pessenger_girl->getComponent<Animator>() : nullptr;
    if (animator)
        animator->play(state);
    else
        logOnce("the passenger has no animator for \"" + state + "\"");
}

void Korvath_LevelManager::turnPassengerDoor(float yaw) {
    auto* car = ActiveCar ? ActiveCar->getComponent<CarComponents>() : nullptr;
    Transform* door = car ? car->door1.get() : nullptr;
    if (!door) {
        logOnce("the mission car has no door1");
        return;
    }
    // The yaw is an absolute local angle, not a step: -45 opens the door and 0 shuts it, however
    // it stood before.
    const Quat wanted = Quaternion::euler(0.f, yaw, 0.f);
    door->setLocalRotation(
        Quaternion::slerp(door->localRotation(), wanted, std::min(Time::deltaTime() * kDoorSpeed, 1.f)));
}

// Lets physics move the car again. Nothing in this class makes the body kinematic, so a car that
// was never held is left as it was.
void Korvath_LevelManager::releaseCar() {
    if (!ActiveCar) return;
    if (auto* body = ActiveCar->getComponent<Rigidbody>()) body->setIsKinematic(false);
}

void Korvath_LevelManager::Get_In_Pessenger() {
    // The HUD stays hidden until startLeg(), reached through Set_PickMission(), shows it again.
    setHud(false);
    startSequence(getInSequence());
}

Sequence Korvath_LevelManager::getInSequence() {
    playPassenger("GetCar");
    // The game runs on during each wait, so the car or the passenger may be gone afterwards; the
    // door helper checks again on every call.
    co_await waitSeconds(kToDoor);
    turnPassengerDoor(kDoorOpen);
    co_await waitSeconds(kThroughDoor);
    turnPassengerDoor(0.f);
    Set_PickMission();
}

void Korvath_LevelManager::Set_PickMission() {
    Transform* dropOff = leg(1);
    if (dropOff) dropOff->gameObject().setActive(true);
    pointArrowAt(dropOff);
    startLeg();
    // She becomes the car's child before the car is released, so she rides along from its first
    // movement.
    if (pessenger_girl && ActiveCar) pessenger_girl->transform().setParent(&ActiveCar->transform(), true);
    releaseCar();
}

void Korvath_LevelManager::Get_out_Pessenger() {
    setHud(false);
    startSequence(getOutSequence());
}

Sequence Korvath_LevelManager::getOutSequence() {
    // Unlike the get-in, the wait comes first here, and the animation and the door then start
    // together.
    co_await waitSeconds(kToDoor);
    playPassenger("Out_Car");
    turnPassengerDoor(kDoorOpen);
    co_await waitSeconds(kThroughDoor);
    if (pessenger_girl) {
        Transform& t = pessenger_girl->transform();
        // The lift is in her parent's axes, so it has to come while she is still the car's child:
        // a local height of 0.5 becomes 0.8.
        t.setLocalPosition(t.localPosition() + Vec3(0.f, kStepOut, 0.f));
    }
    turnPassengerDoor(0.f);
    // She leaves the car's hierarchy before Set_DropMission() sets off the removal of the car.
    if (pessenger_girl) pessenger_girl->transform().setParent(&transform(), true);
    releaseCar();
    Set_DropMission();
}

void Korvath_LevelManager::Pizza_Deliver() {
    setActive(missioncanvas, true);
    setActive(fade, true);
    playPassenger("pizzaStand");
    Transform* holder = pessenger_girl ? pessenger_girl->transform().getChild(0) : nullptr;
    Transform* pizza = holder ? holder->getChild(0) : nullptr;
    if (pizza)
        pizza->gameObject().setActive(true);
    else
        logOnce("the passenger holds no pizza (her first child's first child)");
    releaseCar();
    // The hand-over shows for 2 s before success, and the car's removal starts 2 s after that, 4 s
    // after this call.
    invoke(&Korvath_LevelManager::Set_DropMission, kPizzaWait);
}

void Korvath_LevelManager::Set_DropMission() {
    // Asked for first, because the removal started below waits until the hero has left the car.
    if (auto* controls = vehicles::ControlManager::instance()) controls->getOut();
    setHud(true);
    if (GameManager* gm = manager()) {
        setActive(gm->GetOutCarBtn, true);
        gm->Mission_Success();
    }
    invoke(&Korvath_LevelManager::car_off, kCarRemoval);
}

// The car goes, but never with the hero still in it: the removal waits until he is out.
void Korvath_LevelManager::car_off() {
    if (!ActiveCar) return;
    startSequence(removeCarOnceLeft());
}

Sequence Korvath_LevelManager::removeCarOnceLeft() {
    // The manager and its entry are fetched anew at every check, since either may change during
    // the wait.
    co_await waitUntil([this] {
        const auto* controls = vehicles::ControlManager::instance();
        const vehicles::VehicleEntry* entry = controls ? controls->entry() : nullptr;
        // Any state but OnFoot counts as inside, so the car also stays while he is still climbing
        // out. Sitting in another vehicle, or having no control manager, counts as out.
        const bool inside = entry && entry->state() != vehicles::VehicleEntry::State::OnFoot &&
                            entry->vehicle() && ActiveCar &&
                            &entry->vehicle()->gameObject() == ActiveCar.get();
        return !inside;
    });
    // Checked again because the car may have been destroyed by something else during the wait.
    if (ActiveCar) destroy(*ActiveCar);
}

void Korvath_LevelManager::BeforeSuccess() {
    Trigger_Functions* triggers = Trigger_Functions::ins;
    // This mission has no last destination: the passenger's first two children start running and
    // success follows at once.
    if (triggers && triggers->Mission_number == kSeventhMission) {
        for (size_t i = 0; i < 2; ++i) {
            Transform* child = pessenger_girl ? pessenger_girl->transform().getChild(i) : nullptr;
            Animator* animator = child ? child->gameObject().getComponent<Animator>() : nullptr;
            if (animator)
                animator->play("HumanoidRun");
            else
                logOnce("the passenger's child " + std::to_string(i) + " has no animator to run");
        }
        triggers->SuccessNow();
        return;
    }
    // Other missions only show the last destination here; success is not declared by this call.
    setActive(Before_Succ, true);
    pointArrowAt(Before_Succ ? &Before_Succ->transform() : nullptr);
}
