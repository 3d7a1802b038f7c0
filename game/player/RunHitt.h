#pragma once
// The run hit volume: like the super kick's, but it stays open for several vehicles, sends a
// vehicle's health the weapon kit's damage message (its `Damage` and `Owner`), plays a pain
// sound on a pedestrian, and clears a felled enemy away after 1 s.
#include "game/player/HitVolume.h"
#include "kits/weapons/DamageVolume.h"

class RunHitt : public bm::weaponkit::DamageVolume, public HitVolume {
public:
    static constexpr float kRemovalDelay = 1.f;

    void onTriggerEnter(bm::Collider& other) override;
    void onCollisionEnter(const bm::Collision&) override {}
    void humandead() { clearFelled(); }

protected:
    void damageVehicle(bm::GameObject& vehicle) override;
};
