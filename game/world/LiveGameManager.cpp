/*
 * Finds the manager that shared components should call. Each lookup reads the two managers' static
 * pointers afresh and keeps no copy, so a manager that has cleared its pointer on destruction is
 * no longer returned.
 */
#include "game/world/LiveGameManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/SavedKeys.h"
#include "game/world/Korvath_MyGameManager.h"
#include "game/world/Korvath_MyGameManager_Mission.h"

namespace {

constexpr int kOpenWorld = 0;
constexpr int kMissions = 1;
constexpr int kCategories = 2;

// The manager of a category when it is live here.
GameManager* managerOf(int category) {
    if (category == kOpenWorld) return Korvath_MyGameManager::instance;
    if (category == kMissions) return Korvath_MyGameManager_Mission::instance;
    return nullptr;
}

}  // namespace

GameManager* liveGameManager() {
    if (GameManager* chosen = managerOf(SavedKeys::Category_.get())) return chosen;
    // With "Category_" at 1 but only the open world's manager live, the first try gives null and
    // this loop returns the manager of category 0.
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
