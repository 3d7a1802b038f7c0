/*
 * Sorts what enters a volume by its tag and runs one reaction for it, with the caller's Rules
 * switching the extras on or off. Only the enemy branch returns true, which asks the caller to
 * schedule clearFelled(). felled_ carries the body from fellEnemy() to that later call, while
 * hittedobj holds the latest pedestrian or enemy and is emptied when a vehicle is thrown.
 */
#include "game/player/HitVolume.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "game/combat/DamageManager.h"
#include "game/combat/EnemyScript.h"
#include "game/combat/VehicleThrow.h"
#include "game/vehicles/AIVehicle.h"

using namespace bm;

bool HitVolume::strike(Behaviour& volume, Collider& other, const Rules& rules) {
    GameObject& touched = other.gameObject();
    if (touched.compareTag("Vehicle")) {
        throwVehicle(volume, touched.transform().root().gameObject(), rules);
        return false;
    }
    if (touched.compareTag("Human")) {
        hitPedestrian(volume, touched, rules);
        return false;
    }
    if (touched.compareTag("Enemyfighter")) {
        // Set before fellEnemy(), which does nothing while hittedobj is empty.
        hittedobj = &touched;
        if (auto* health = touched.getComponent<DamageManager>()) health->ApplyDamage(damage);
        fellEnemy(touched);
        return true;
    }
    return false;
}

void HitVolume::throwVehicle(Behaviour& volume, GameObject& vehicle, const Rules& rules) {
    const auto* driver = vehicle.getComponent<AIVehicle>();
    // The hero's own ride: his kick must not throw the car from under him.
    if (driver && driver->vehicleStatus == VehicleStatus::Player) return;
    if (rules.damageVehicleHealth) damageVehicle(vehicle);
    const Transform& hero = volume.transform().root();
    // With the default hitforce of 100000 this is 5,000,000 forward and 2,000,000 up, along the
    // axes of the hero's root and not those of the volume.
    throwVehicleOutOfTraffic(vehicle, hero.forward() * hitforce * 50.f + hero.up() * hitforce * 20.f);
    hittedobj = nullptr;
    if (rules.closeAfterVehicle)
        if (auto* sphere = volume.getComponent<SphereCollider>()) sphere->setEnabled(false);
}

void HitVolume::hitPedestrian(Behaviour& volume, GameObject& human, const Rules& rules) {
    hittedobj = &human;
    if (auto* animator = human.getComponent<Animator>()) animator->play("HeadHity");
    if (auto* health = human.getComponent<DamageManager>()) health->ApplyDamage(damage);
    // Stagger and damage are already done here, so an empty clip list costs only the sound.
    if (!rules.painSound || deathSoundClips.empty()) return;
    if (auto* source = volume.getComponent<AudioSource>()) {
        source->clip =
            deathSoundClips[static_cast<size_t>(Random::range(0, static_cast<int>(deathSoundClips.size())))];
        source->play();
    }
}

void HitVolume::fellEnemy(GameObject& enemy) {
    if (!hittedobj) return;
    if (auto* script = enemy.getComponent<EnemyScript>()) {
        script->Death();
        script->setEnabled(false);
    }
    if (auto* health = enemy.getComponent<DamageManager>()) health->ragdoll();
    // Controller and animator go off so that neither drives the body against the ragdoll.
    if (auto* controller = enemy.getComponent<CharacterController>()) controller->setEnabled(false);
    if (auto* animator = enemy.getComponent<Animator>()) animator->setEnabled(false);
    felled_ = &enemy;
}

void HitVolume::clearFelled() {
    if (felled_) felled_->setActive(false);
    // A pedestrian hit since the fall stays in hittedobj: it is emptied only if it still names the
    // felled enemy.
    if (hittedobj == felled_) hittedobj = nullptr;
    felled_ = nullptr;
}
