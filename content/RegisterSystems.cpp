#include "content/RegisterSystems.h"

#include "kits/touch/TouchInputSystem.h"
#include "kits/tween/TweenSystem.h"

namespace content {

void registerGameSystems() {
    bm::touch::useTouchInput();
    bm::tween::useTweens();
}

}  // namespace content
