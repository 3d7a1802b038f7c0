/*
 * Binds the UIShakeOnce message to a shake measured from a point, or to a uniform one when no
 * point is set.
 */
#include "game/weapons/ShakeButton.h"

#include "kits/shake/Shake.h"

ShakeButton::ShakeButton() {
    onMessage("UIShakeOnce", &ShakeButton::UIShakeOnce);
}

void ShakeButton::UIShakeOnce() {
    if (const bm::Transform* from = fromPosition.get())
        bm::shake::shakeFrom(shakePreset, from->position(), fromPositionDistance);
    else
        bm::shake::shakeAll(shakePreset);
}
