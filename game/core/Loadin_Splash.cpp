/*
 * Runs two waits in one sequence begun at each showing, then starts an asynchronous load of the
 * menu by name.
 */
#include "game/core/Loadin_Splash.h"

#include "engine/core/SceneManager.h"
#include "game/ads/Ads_Manager.h"
#include "game/core/SceneNames.h"

void Loadin_Splash::onEnable() {
    md = bm::findObjectOfType<Ads_Manager>();
    startSequence(splash());
}

bm::Sequence Loadin_Splash::splash() {
    co_await bm::waitSeconds(13);
    co_await bm::waitSeconds(2);
    bm::SceneManager::loadAsync(std::string(SceneNames::MainMenu));
}
