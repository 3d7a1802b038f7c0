#pragma once
// A plain line from a muzzle to the target its launcher has locked; without a lock the far
// end stays where it was. The launcher is kept active and seeking.
#include "engine/core/Transform.h"
#include "kits/weapons/DamageVolume.h"
#include "kits/weapons/Launcher.h"

namespace bm {
class LineRenderer;
}

class RaycastGun : public bm::weaponkit::DamageVolume {
public:
    bm::Ref<bm::Transform> laserOrigin;
    bm::Ref<bm::weaponkit::Launcher> laserweapon;
    float gunRange = 50.f, fireRate = 0.2f, laserDuration = 0.05f;
    bm::Ref<bm::Transform> playerCamera;

    void awake() override;
    void update() override;

private:
    bm::Ref<bm::LineRenderer> line_;
};
