/*
 * Starts a distance-weakened shake from the object's position on each enable.
 */
#include "kits/shake/ShakeOnEnable.h"

#include "engine/core/GameObject.h"
#include "kits/shake/Shake.h"

namespace bm::shake {

void ShakeOnEnable::onEnable() {
    shakeFrom(preset, transform().position(), falloff);
}

}  // namespace bm::shake
