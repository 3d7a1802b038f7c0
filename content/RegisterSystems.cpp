/*
 * Switches on the touch, tween and camera shake systems, then the watch on the hero and vibration,
 * in one fixed sequence of calls.
 */
#include "content/RegisterSystems.h"

#include "content/world/HeroWorldWatch.h"
#include "game/core/PlayerSettings.h"
#include "kits/shake/ShakeSystem.h"
#include "kits/touch/TouchInputSystem.h"
#include "kits/tween/TweenSystem.h"

namespace content {

void registerGameSystems() {
    bm::touch::useTouchInput();
    bm::tween::useTweens();
    bm::shake::useCameraShake();
    watchHeroInsideWorld();
    PlayerSettings::installVibration();
}

}  // namespace content
