/*
 * Each frame forces the launcher active and seeking, then pins the line's two ends to the muzzle
 * and the locked target.
 */
#include "game/weapons/RaycastGun.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

using namespace bm;

void RaycastGun::awake() {
    line_ = getComponent<LineRenderer>();
}

void RaycastGun::update() {
    if (!laserweapon) return;
    laserweapon->active = true;
    laserweapon->seeker = true;
    if (!line_) return;
    // Points 0 and 1 must exist before they are set; a longer line keeps its count.
    if (line_->positions().size() < 2) line_->setPositionCount(2);
    if (laserOrigin) line_->setPosition(0, laserOrigin->position());
    if (const GameObject* target = laserweapon->target())
        line_->setPosition(1, target->transform().position());
}
