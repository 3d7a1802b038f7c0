/*
 * Runs a strike's effects as a chain of delayed calls: `SetTrailParent` schedules `trailend`,
 * which schedules `partsoff`. The limb's effect therefore goes off about 1.48 s after the strike.
 * Without a trail nothing is shown or scheduled.
 */
#include "game/player/AttackTrailController.h"

#include "engine/render/TrailRenderer.h"

using namespace bm;

void AttackTrailController::SetTrailParent(int type) {
    if (!trail) return;
    GameObject& trailObject = trail->gameObject();
    // Off and on again: the trail starts afresh instead of streaking from the last limb.
    trailObject.setActive(false);
    trailObject.setActive(true);
    // The left foot is the default, so an unknown type still gets a limb.
    size_t part = 2;
    Ref<Transform> limb = leftFoot;
    if (type == 0 || type == 1) {
        part = 0;
        limb = rightHand;
    } else if (type == 2 || type == 3) {
        part = 1;
        limb = rightFoot;
    }
    // An earlier strike's effect is not hidden here; it stays until `partsoff` clears them all.
    if (part < parts.size() && parts[part]) parts[part]->setActive(true);
    if (limb) trailObject.transform().setParent(limb.get(), false);
    invoke(&AttackTrailController::trailend, kTrailSeconds);
}

void AttackTrailController::trailend() {
    if (trail) trail->gameObject().setActive(false);
    invoke(&AttackTrailController::partsoff, kPartsSeconds);
}

void AttackTrailController::partsoff() {
    for (const Ref<GameObject>& p : parts)
        if (p) p->setActive(false);
}
