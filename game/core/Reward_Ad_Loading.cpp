/*
 * Fills a bar by counting frames and then hands over to the rewarded-ad flows. onEnable() arranges
 * the ads and the menu hero and starts fillBar(), which calls finish() when the bar is full;
 * finish() picks one flow and deactivates the panel, which leads to onDisable(). heroHidden_
 * records that this panel hid the hero, so the first way out restores it and later calls do
 * nothing.
 */
#include "game/core/Reward_Ad_Loading.h"

#include "engine/core/EngineStartReset.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/ads/Ads_Manager.h"
#include "game/ads/RewardedVideoAdz.h"
#include "game/core/SceneNames.h"
#include "game/frontend/Korvath_GunSelection.h"
#include "kits/uiextras/ProgressBar.h"

using namespace bm;

Reward_Ad_Loading* Reward_Ad_Loading::ins = nullptr;

namespace {
// Clears the static pointer at engine start, so a new run in the same process does not begin with
// a panel from the run before.
const bool staticsReset = bm::resetAtEngineStart([] { Reward_Ad_Loading::ins = nullptr; });
}  // namespace

namespace {

bool inMainMenu() {
    return SceneManager::active().name() == SceneNames::MainMenu;
}

GameObject* menuHero() {
    RewardedVideoAdz* flows = RewardedVideoAdz::Ins;
    if (!flows || !flows->heroselection) return nullptr;
    return flows->heroselection->player_hero.get();
}

}  // namespace

void Reward_Ad_Loading::onEnable() {
    uiextras::showProgress(loadingSlider.get(), loadingText.get(), 0.f, kPercentSize);
    md = findObjectOfType<Ads_Manager>();
    ins = this;
    // Only a hero that is active now is hidden and remembered; one that was already hidden stays
    // hidden when the panel closes.
    if (!economy && inMainMenu())
        if (GameObject* hero = menuHero(); hero && hero->activeSelf()) {
            hero->setActive(false);
            heroHidden_ = true;
        }
    // This check follows the hiding of the hero, and deactivating here still brings the hero back
    // through onDisable().
    if (!md) {
        gameObject().setActive(false);
        return;
    }
    md->HideBanner();
    if (!daily) md->ShowRectBanner(ads::AdViewPosition::BottomLeft);
    startSequence(fillBar());
}

void Reward_Ad_Loading::onDisable() {
    // Every way out gives the menu its hero back, not only the filled bar.
    showMenuHero();
}

void Reward_Ad_Loading::onDestroy() {
    if (ins == this) ins = nullptr;
}

void Reward_Ad_Loading::showMenuHero() {
    if (!heroHidden_) return;
    // Cleared before the hero is looked up, so the second call, from onDisable() after finish(),
    // has no effect.
    heroHidden_ = false;
    if (GameObject* hero = menuHero()) hero->setActive(true);
}

Sequence Reward_Ad_Loading::fillBar() {
    co_await nextFrame();
    fillcomplete = false;
    const float step = economy ? kEconomyFillPerFrame : kFillPerFrame;
    float fill = 0.f;
    // Adding floats need not land exactly on 1, so the loop tests for less than 1: at 0.007 a
    // frame, 142 steps give about 0.994 and the 143rd about 1.001.
    while (fill < 1.f) {
        fill += step;
        uiextras::showProgress(loadingSlider.get(), loadingText.get(), fill, kPercentSize);
        if (!economy) Log::debug("fill" + std::to_string(fill));
        co_await nextFrame();
    }
    fillcomplete = true;
    finish();
}

void Reward_Ad_Loading::finish() {
    RewardedVideoAdz* flows = RewardedVideoAdz::Ins;
    if (!flows) Log::warning("Reward panel: no rewarded-ad flows in this scene; nothing is requested");
    if (md) {
        if (flows) {
            if (economy)
                flows->Unlock_functionality();
            else if (coins)
                flows->CoinsReward();
            else if (skins)
                flows->SkinReward(rewarded_value);
            else if (Mode)
                flows->Modeunlock();
        }
        // The rectangle goes away even when no flow was there to ask or no flag was set.
        md->HideRectBanner();
    }
    showMenuHero();
    gameObject().setActive(false);
}
