/*
 * Looks after a vehicle's get-in volumes and its NPC driver, and sorts vehicles into kinds. Each
 * physics step first switches the volumes' colliders by the hero's distance; then, on the counted
 * steps, the driver is either pinned to the seat or, once `driving` is false, thrown out. The
 * throw clears `driver`, which ends that branch.
 */
#include "kits/vehicles/VehicleComponents.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/VehicleEntry.h"

namespace bm::vehicles {

namespace {
constexpr float kDriverRemovalDelay = 0.5f;
}

// The whole text is the key, so two different messages are each logged once per component.
void VehicleComponents::logOnce(const std::string& what) {
    if (std::find(logged_.begin(), logged_.end(), what) != logged_.end()) return;
    logged_.push_back(what);
    Log::warning(gameObject().name() + ": " + what);
}

// Compares squared lengths, so no root is needed: a volumeRange of 20 tests against 400. Setting
// only colliders that differ avoids needless switching.
void VehicleComponents::volumesFollowHero() {
    const ControlManager* m = ControlManager::instance();
    const VehicleEntry* hero = m ? m->entry() : nullptr;
    // Without a hero to stand in them (a scene without one) the volumes stay on.
    const bool near = !hero || Vector3::sqrMagnitude(hero->transform().position() - transform().position()) <
                                   volumeRange * volumeRange;
    for (GameObject* volume : {handleTrigger.get(), handleTrigger1.get()})
        if (volume)
            for (Collider* c : volume->getComponents<Collider>())
                if (c->enabled() != near) c->setEnabled(near);
}

void VehicleComponents::fixedUpdate() {
    volumesFollowHero();
    ++steps_;
    // With an interval of 3 this lets steps 3, 6 and 9 through; the max keeps the modulo from
    // dividing by zero.
    if (steps_ % std::max(interval, 1) != 0) return;
    Transform* seated = driver.get();
    if (!seated) return;
    if (driving) {
        if (Transform* seat = sitPoint.get())
            seated->setPositionAndRotation(seat->position(), seat->rotation());
        else
            logOnce("no sitPoint; the driver stays where he is");
        return;
    }
    throwDriverOut(*seated);
}

void VehicleComponents::throwDriverOut(Transform& person) {
    if (handleTrigger)
        person.setPositionAndRotation(handleTrigger->transform().position(),
                                      handleTrigger->transform().rotation());
    else
        logOnce("no handleTrigger; the driver falls from the seat");
    GameObject& body = person.gameObject();
    for (Rigidbody* limb : body.getComponentsInChildren<Rigidbody>(true)) limb->setIsKinematic(false);
    for (Collider* c : body.getComponentsInChildren<Collider>(true)) c->setEnabled(true);
    AudioSource* voice = body.getComponent<AudioSource>();
    // Both are checked before the else branch, which picks an index from the clips and plays it on
    // the source.
    if (deathSoundClips.empty() || !voice)
        logOnce(deathSoundClips.empty() ? "no deathSoundClips; the driver falls silent"
                                        : "the driver has no audio source; he falls silent");
    else
        voice->playOneShot(
            deathSoundClips[static_cast<size_t>(Random::range(0, static_cast<int>(deathSoundClips.size())))]);
    destroy(body, kDriverRemovalDelay);
    person.setParent(nullptr, true);
    // Without this the next counted step would throw the same person out again.
    driver = nullptr;
}

// The bike flag wins over the name, and names must match exactly; whatever matches nothing is a
// car.
VehicleKind vehicleKindFor(const std::string& rootName, bool bike) {
    if (bike) return VehicleKind::Bike;
    if (rootName == "Tank") return VehicleKind::Tank;
    if (rootName == "TankMobile(Clone)") {
        Log::info("TANKSSSSSS");
        return VehicleKind::Tank;
    }
    if (rootName == "Helicopter") {
        Log::info("hrliiii");
        return VehicleKind::Helicopter;
    }
    if (rootName == "Helicopter(Clone)") return VehicleKind::Helicopter;
    return VehicleKind::Car;
}

}  // namespace bm::vehicles
