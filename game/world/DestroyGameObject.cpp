/*
 * Runs a check that reschedules itself and takes its root object off the streets in two steps:
 * hide and count down first, release or destroy later. Two cases lead there, a root hidden from
 * outside and one too far from the player. Both set cleared_, which keeps later checks from
 * counting the same life again until onEnable() resets it.
 */
#include "game/world/DestroyGameObject.h"

#include "engine/core/Math.h"
#include "kits/traffic/TrafficController.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/VehicleComponents.h"
#include "kits/vehicles/VehicleEntry.h"

using namespace bm;
using bm::traffic::TrafficController;
using bm::traffic::TrafficCount;

namespace {
constexpr float kCheckEvery = 2.f;
constexpr float kRemoveAfter = 2.f;
}  // namespace

void DestroyGameObject::start() {
    if (!myRoot) myRoot = &transform().root().gameObject();
    Distancechecker();
}

void DestroyGameObject::onEnable() {
    cleared_ = false;
}

bool DestroyGameObject::heroRides() const {
    const auto* manager = bm::vehicles::ControlManager::instance();
    const auto* entry = manager ? manager->entry() : nullptr;
    if (!entry || entry->state() == bm::vehicles::VehicleEntry::State::OnFoot) return false;
    const auto* ride = entry->vehicle();
    // Compares root objects, so it matches even when the vehicle component sits below the root.
    return ride && myRoot && &ride->transform().root().gameObject() == myRoot.get();
}

void DestroyGameObject::Distancechecker() {
    TrafficController* controller = TrafficController::instance.get();
    if (!controller || !controller->player) return;
    GameObject* root = myRoot.get();
    // Hidden by someone else while out on the streets (a pedestrian's death): gone for good, so
    // it leaves the count and the pool, or its place would never be filled again.
    if (root && !root->activeSelf() && !cleared_ && controller->isLive(*root)) {
        cleared_ = true;
        if (human) controller->countDown(*root, TrafficCount::Humans);
        if (vehicle) controller->countDown(*root, TrafficCount::Vehicles);
        invoke(&DestroyGameObject::autodead, kRemoveAfter);
    }
    // The distance is measured from this component's object, not the root. With the default of
    // 150, an object at 151 is hidden and one at exactly 150 stays.
    if (root && root->activeSelf() && !cleared_ && !heroRides() &&
        Vector3::distance(transform().position(), controller->player->position()) > clearDistance) {
        // Must be set along with the hiding: otherwise the next check would find the root inactive
        // and could count it down again.
        cleared_ = true;
        root->setActive(false);
        invoke(&DestroyGameObject::autodead, kRemoveAfter);
        if (human) controller->countDown(*root, TrafficCount::Humans);
        if (vehicle) controller->countDown(*root, TrafficCount::Vehicles);
    }
    invoke(&DestroyGameObject::Distancechecker, kCheckEvery);
}

void DestroyGameObject::autodead() {
    GameObject* root = myRoot.get();
    if (!root) return;
    // Without a controller there is no pool to return to, so the object is destroyed.
    if (TrafficController* controller = TrafficController::instance.get())
        controller->release(*root);
    else
        destroy(*root);
}
