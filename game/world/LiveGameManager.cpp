#include "game/world/LiveGameManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/SavedKeys.h"
#include "game/world/Korvath_MyGameManager.h"

namespace {

constexpr int kOpenWorld = 0;
constexpr int kCategories = 1;  // the missions' manager (category 1) joins with the missions

// The manager of a category when it is live here.
GameManager* managerOf(int category) {
    if (category == kOpenWorld) return Korvath_MyGameManager::instance;
    return nullptr;
}

}  // namespace

GameManager* liveGameManager() {
    if (GameManager* chosen = managerOf(SavedKeys::Category_.get())) return chosen;
    for (int category = 0; category < kCategories; ++category)
        if (GameManager* live = managerOf(category)) return live;
    return nullptr;
}

GameManager* liveGameManager(std::string_view what, bool& logged) {
    GameManager* manager = liveGameManager();
    if (!manager && !logged) {
        logged = true;
        bm::Log::warning("No game manager in this scene: " + std::string(what) + " is skipped");
    }
    return manager;
}
