#include "content/missions/BombDefusal.h"

#include "game/world/GameManager.h"
#include "game/world/LiveGameManager.h"
#include "game/world/Trigger_Functions.h"

namespace content {

void BombDefusal::update() {
    if (done_ || !bomb) return;
    GameManager* gm = liveGameManager();
    // Reached: the volume went out while its leg was on (the leg's object is active).
    if (!reached_) {
        reached_ = !bomb->activeSelf() && bomb->transform().parent() &&
                   bomb->transform().parent()->gameObject().activeInHierarchy() && gm && gm->bombOff_ &&
                   gm->bombOff_->activeSelf();
        return;
    }
    if (gm && gm->bombOff_ && gm->bombOff_->activeSelf()) return;  // the panel still shows
    done_ = true;
    if (Trigger_Functions::ins) Trigger_Functions::ins->SuccessNow();
}

}  // namespace content
