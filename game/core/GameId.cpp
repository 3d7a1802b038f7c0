/*
 * Logs the configured identifier on waking and saves it as text.
 */
#include "game/core/GameId.h"

#include "engine/core/Log.h"
#include "game/core/SavedKeys.h"

void GameId::awake() {
    bm::Log::info(gameid);
    SavedKeys::GameId.set(gameid);
}
