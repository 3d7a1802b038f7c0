/*
 * Binds the UIShakeOnce message to a shake of all cameras.
 */
#include "game/weapons/Shake.h"

#include "kits/shake/Shake.h"

Shake::Shake() {
    onMessage("UIShakeOnce", &Shake::UIShakeOnce);
}

void Shake::UIShakeOnce() {
    bm::shake::shakeAll(shakePreset);
}
