#include "game/core/Brusk_Loading.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/Ads_Manager.h"
#include "kits/uiextras/ProgressBar.h"

using namespace bm;

void Brusk_Loading::awake() {
    md = findObjectOfType<Ads_Manager>();
}

void Brusk_Loading::show(float value) {
    uiextras::showProgress(loadingSlider.get(), loadingText.get(), value, kPercentSize);
}

bool Brusk_Loading::open(GameObject* panel, const std::string& scene) {
    Brusk_Loading* loading = panel ? panel->getComponent<Brusk_Loading>() : nullptr;
    if (!loading) {
        SceneManager::load(scene);
        return false;
    }
    loading->MyScene = scene;
    panel->setActive(false);
    panel->setActive(true);
    return true;
}

void Brusk_Loading::onEnable() {
    show(0.f);
    if (Engine::current().scenes().indexOf(MyScene) < 0) {
        Log::warning("Loading: the scene \"" + MyScene + "\" is not in this build; staying here");
        gameObject().setActive(false);
        return;
    }
    // Built inactive in its scene, the panel brings the medium rectangle when it shows, not
    // when the scene is made.
    if (md) {
        md->ShowRectBanner(ads::AdViewPosition::BottomLeft);
        md->HideBanner();
    }
    // Every showing loads afresh: a panel hidden half way and shown again still gets there.
    startSequence(load());
}

void Brusk_Loading::onDisable() {
    // Hidden before it switched: the scene it staged goes with it (a new showing loads anew).
    if (loading_ && !loading_->isDone()) Engine::current().scenes().cancelAsync(loading_);
    loading_.reset();
}

Sequence Brusk_Loading::load() {
    co_await nextFrame();
    loading_ = SceneManager::loadAsync(MyScene);
    if (!loading_) co_return;
    loading_->allowSceneActivation = false;
    float value = 0.f;
    while (!loading_->isDone()) {
        // Clamped: a bar that overshoots 1 between frames still counts as full.
        // Real time: a panel opened from a paused game (Restart, Home) fills all the same.
        value = std::min(value + Time::unscaledDeltaTime() * kFillPerSecond, 1.f);
        show(value);
        if (loading_->progress() >= 0.9f && value >= 1.f && !loading_->allowSceneActivation) {
            loading_->allowSceneActivation = true;
            if (md) md->HideRectBanner();
        }
        co_await nextFrame();
    }
}
