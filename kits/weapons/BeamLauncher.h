#pragma once
// A launcher whose shot is a beam: each shot hurts, at once, the first collider along the
// aim within `range` (its owner's aside) when it carries one of the target tags, and shows
// the hit effect where the beam meets it. What the beam looks like (a line, its noise) is
// drawn by whoever accompanies the launcher.
#include "kits/weapons/Launcher.h"

namespace bm::weaponkit {

class BeamLauncher : public Launcher {
public:
    float range = 25.f;
    int damage = 5;
    float pushForce = 0.f;
    LayerMask hitMask = ~0;
    Ref<GameObject> hitEffect;  // template spawned where the beam meets something (pooled)

    // Where the last shot ended (the hit point, or the end of its range).
    Vec3 lastEnd() const { return lastEnd_; }

protected:
    void fire(Vec3 origin, Vec3 direction) override;

private:
    Vec3 lastEnd_{0.f};
};

}  // namespace bm::weaponkit
