#include "game/frontend/DemoGuide.h"

#include "engine/core/GameObject.h"
#include "game/core/SavedKeys.h"
#include "game/world/Korvath_MyGameManager.h"

void DemoGuide::onEnable() {
    invoke(&DemoGuide::start_Play, 7.f);
}

void DemoGuide::start_Play() {
    // "Category_" 1 is missions mode, whose game manager comes with that mode; until then
    // only the open world has a demo to end.
    if (SavedKeys::Category_.get() == 0 && Korvath_MyGameManager::instance)
        Korvath_MyGameManager::instance->DemoEnd();
    bm::destroy(gameObject());
}
