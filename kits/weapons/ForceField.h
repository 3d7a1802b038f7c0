#pragma once
// A field that pulls in (positive `pull`) or throws up and away (negative `pull`, plus
// `lift`) every rigid body within `radius` while it is active, and hurts what carries one of
// its target tags every `damageInterval` seconds. The black hole pulls; the rock portal throws.
// Bodies held kinematic (a living enemy's bones) are not moved: the damage brings them down,
// and their fallen bodies are then carried along.
#include <string>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "kits/weapons/DamageVolume.h"

namespace bm::weaponkit {

class ForceField : public DamageVolume {
public:
    float radius = 8.f;
    float pull = 20.f;  // m/s^2 towards the centre (negative: away from it)
    float lift = 0.f;   // m/s^2 upwards
    float damageInterval = 0.5f;
    LayerMask mask = ~0;
    std::vector<std::string> targetTags;

    void onEnable() override;
    void fixedUpdate() override;

    int bodiesMoved() const { return moved_; }

private:
    float nextDamage_ = 0.f;
    int moved_ = 0;
};

}  // namespace bm::weaponkit
