#include "game/world/TimeController.h"
#include "engine/core/EngineStartReset.h"

TimeController* TimeController::ins = nullptr;
bool TimeController::starttimer = false;
namespace {
// A new run of the game starts with these as the process started with them.
const bool staticsReset = bm::resetAtEngineStart([] {
    TimeController::ins = nullptr;
    TimeController::starttimer = false;
});
}  // namespace

void TimeController::onEnable() {
    ins = this;
}

void TimeController::onDestroy() {
    if (ins == this) ins = nullptr;
}
