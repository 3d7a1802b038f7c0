#pragma once
// What the hero's hit volumes (the super kick's sphere, the run hit volume) do to what enters
// them, told apart by its tag:
//   "Vehicle"       the vehicle is stopped for good and thrown away from the hero;
//   "Human"         the pedestrian staggers ("HeadHity") and takes `damage`;
//   "Enemyfighter"  the enemy takes `damage` and falls at once as a ragdoll; its body is
//                   cleared away after the volume's removal delay.
// The vehicle the hero drives is never thrown, and the removal only ever clears an enemy's
// body the volume felled, never a pedestrian hit meanwhile.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace bm {
class Collider;
}

class HitVolume {
public:
    float hitforce = 100000.f;
    int damage = 100;
    bm::Ref<bm::GameObject> hittedobj;  // the object last hit
    std::vector<bm::ClipRef> deathSoundClips;

    // The body of an enemy this volume felled, cleared away by its scheduled removal.
    bm::GameObject* felled() const { return felled_.get(); }

protected:
    struct Rules {
        bool damageVehicleHealth = false;  // the run volume sends the damage message to a vehicle
        bool closeAfterVehicle = false;    // the kick throws one vehicle per kick
        bool painSound = false;            // the run volume plays a sound on a pedestrian
    };
    // Returns true when an enemy was felled: the caller schedules the body's removal.
    bool strike(bm::Behaviour& volume, bm::Collider& other, const Rules& rules);
    // Deactivates the felled enemy's body (if it is still the one felled last).
    void clearFelled();
    // Sends the damage message a vehicle's health takes (the run volume's override).
    virtual void damageVehicle(bm::GameObject& vehicle) { (void)vehicle; }

    virtual ~HitVolume() = default;

private:
    void throwVehicle(bm::Behaviour& volume, bm::GameObject& vehicle, const Rules& rules);
    void hitPedestrian(bm::Behaviour& volume, bm::GameObject& human, const Rules& rules);
    void fellEnemy(bm::GameObject& enemy);

    bm::Ref<bm::GameObject> felled_;
};
