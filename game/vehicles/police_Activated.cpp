#include "game/vehicles/police_Activated.h"
#include "engine/core/EngineStartReset.h"

police_Activated* police_Activated::ins = nullptr;
namespace {
// A new run of the game starts with these as the process started with them.
const bool staticsReset = bm::resetAtEngineStart([] { police_Activated::ins = nullptr; });
}  // namespace

void police_Activated::onEnable() {
    ins = this;
}

void police_Activated::onDestroy() {
    if (ins == this) ins = nullptr;
}
