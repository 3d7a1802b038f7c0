/*
 * Decides what happens when something enters a mission's destination volume. The collider is first
 * resolved to its whole body; the volume's tag and that body's tag then pick a rule, which either
 * brings on the enemies or holds the mission car and reports to the level manager. A rule that
 * applies runs on to the end of onTriggerEnter, where the volume is switched off, while the early
 * returns leave it waiting for the next entry.
 */
#include "game/world/Trigger_Dest.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/CombatScript.h"
#include "game/combat/EnemyManager.h"
#include "game/vehicles/Korvath_LevelManager.h"
#include "game/world/Trigger_Functions.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/VehicleEntry.h"

using namespace bm;

namespace {

// The object a collider belongs to as a whole: its rigid body's, when it has one.
GameObject& bodyOf(Collider& collider) {
    // Tags and identity are compared on the object returned here, so a child collider with no tag
    // of its own still counts as the whole hero or vehicle.
    Rigidbody* body = collider.attachedRigidbody();
    return body ? body->gameObject() : collider.gameObject();
}

// The vehicle the hero sits in, or none.
const GameObject* heroVehicle() {
    const auto* controls = vehicles::ControlManager::instance();
    const vehicles::VehicleEntry* entry = controls ? controls->entry() : nullptr;
    // The state is tested as well as the pointer, so a vehicle still named by the entry while the
    // hero is on foot does not count.
    if (!entry || entry->state() == vehicles::VehicleEntry::State::OnFoot || !entry->vehicle())
        return nullptr;
    return &entry->vehicle()->gameObject();
}

}  // namespace

Korvath_LevelManager* Trigger_Dest::levelManager() const {
    // The mission object this volume belongs to; the latest one made when it is elsewhere.
    if (auto* own = gameObject().getComponentInParent<Korvath_LevelManager>()) return own;
    return Korvath_LevelManager::instance.get();
}

void Trigger_Dest::onTriggerEnter(Collider& other) {
    // A body with two colliders can enter twice: the first entry deactivates the volume and the
    // second ends here, so a rule does not run again.
    if (!gameObject().activeInHierarchy()) return;
    Korvath_LevelManager* level = levelManager();
    if (!level) return;
    GameObject& body = bodyOf(other);
    const bool hero = body.compareTag("Player");
    const bool vehicle = body.compareTag("Vehicle");
    if (compareTagOf("Dest_Enemy")) {
        if (hero) {
            // The vehicle test below compares addresses, so some other car tagged "Vehicle" falls
            // to the last branch and leaves the volume active.
            meetEnemies(*level);
        } else if (vehicle && &body == heroVehicle()) {
            if (auto* controls = vehicles::ControlManager::instance()) controls->getOut();
            meetEnemies(*level);
        } else {
            return;
        }
    } else if (!vehicle || !holdMissionCar(body, *level)) {
        // The condition also does the work: once holdMissionCar returns true the car is already
        // held, before the level manager is told about the passenger or pizza.
        return;
    } else if (compareTagOf("Pessenger_Pick")) {
        level->Get_In_Pessenger();
    } else if (compareTagOf("Pesenger_Drop")) {
        level->Get_out_Pessenger();
    } else if (compareTagOf("Pizza_Deli")) {
        level->Pizza_Deliver();
    }
    gameObject().setActive(false);
}

bool Trigger_Dest::compareTagOf(std::string_view tag) const {
    return gameObject().compareTag(tag);
}

// Each piece is optional. The enemies appear and the arrow goes even when the group cannot be
// handed to the hero's combat, which is only logged.
void Trigger_Dest::meetEnemies(Korvath_LevelManager& level) {
    if (level.MyEnemeis) level.MyEnemeis->setActive(true);
    Trigger_Functions* triggers = Trigger_Functions::ins;
    if (triggers && triggers->Arrow_follow) triggers->Arrow_follow->setActive(false);
    auto* group = active_enemies ? active_enemies->getComponent<EnemyManager>() : nullptr;
    auto* combat = triggers ? triggers->gameObject().getComponent<CombatScript>() : nullptr;
    if (combat && group)
        combat->enemyManager = group;
    else
        Log::warning(gameObject().name() + ": no enemy group or no hero combat to hand it to");
}

// Holds the mission car where the passenger meets it; any other vehicle is let through.
bool Trigger_Dest::holdMissionCar(GameObject& vehicle, Korvath_LevelManager& level) {
    const bool passengerVolume =
        compareTagOf("Pessenger_Pick") || compareTagOf("Pesenger_Drop") || compareTagOf("Pizza_Deli");
    if (!passengerVolume || !level.ActiveCar || level.ActiveCar.get() != &vehicle) return false;
    // A kinematic body is not moved by forces, so the car stays where it is put. Nothing in this
    // class makes it dynamic again.
    if (auto* body = vehicle.getComponent<Rigidbody>()) body->setIsKinematic(true);
    if (Pesenger_pick_Pos)
        vehicle.transform().setPositionAndRotation(Pesenger_pick_Pos->transform().position(),
                                                   Pesenger_pick_Pos->transform().rotation());
    return true;
}
