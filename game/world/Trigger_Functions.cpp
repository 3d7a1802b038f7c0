#include "game/world/Trigger_Functions.h"

#include "engine/core/EngineStartReset.h"
#include "game/core/SavedKeys.h"
#include "game/world/GameManager.h"
#include "game/world/LiveGameManager.h"

Trigger_Functions* Trigger_Functions::ins = nullptr;
namespace {
bool noManagerLogged = false;  // for the mission's success
// A new run of the game starts with these as the process started with them.
const bool staticsReset = bm::resetAtEngineStart([] {
    Trigger_Functions::ins = nullptr;
    noManagerLogged = false;
});
}  // namespace

void Trigger_Functions::start() {
    ins = this;
    // Missions mode keeps the start points as its scene left them.
    if (SavedKeys::Category_.get() != 0) return;
    for (auto& point : Missions_GetPoints)
        if (point) point->setActive(true);
}

void Trigger_Functions::onDestroy() {
    if (ins == this) ins = nullptr;
}

void Trigger_Functions::SuccessNow() {
    if (GameManager* gm = liveGameManager("the mission's success", noManagerLogged)) gm->Mission_Success();
}
