#pragma once
// A chase car hurt by being rammed: the vehicle the hero drives hitting it faster than
// `minimumSpeed` takes `damagePerSpeed` health for every m/s of the impact, once per `cooldown`
// (one crash touches for several steps). Without it a hero at the wheel could only outrun them.
#include "engine/core/GameObject.h"

class RamDamage : public bm::Behaviour {
public:
    float minimumSpeed = 5.f;    // m/s of impact
    float damagePerSpeed = 5.f;  // health per m/s: 20 m/s wrecks a police car at once
    float cooldown = 0.5f;       // s

    void onCollisionEnter(const bm::Collision& collision) override;

private:
    float lastHit_ = -1e9f;
};
