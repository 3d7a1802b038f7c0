/*
 * Registers the component with the engine's clock as a pause holder while enabled; without an
 * engine it does nothing.
 */
#include "engine/core/PauseHold.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace bm {

void PauseHold::onEnable() {
    if (Engine* engine = Engine::tryCurrent()) engine->clock().holdPause(this);
}

void PauseHold::onDisable() {
    if (Engine* engine = Engine::tryCurrent()) engine->clock().releasePause(this);
}

}  // namespace bm
