#include "game/core/Brusk_Loading.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/Ads_Manager.h"

using namespace bm;

void Brusk_Loading::awake() {
    md = findObjectOfType<Ads_Manager>();
    if (md) {
        md->ShowRectBanner(ads::AdViewPosition::BottomLeft);
        md->HideBanner();
    }
}

void Brusk_Loading::show(float value) {
    if (loadingSlider) loadingSlider->setValue(value);
    if (loadingText)
        loadingText->text = "<size=45>" + std::to_string(static_cast<int>(value * 100.f)) + "%</size>";
}

void Brusk_Loading::onEnable() {
    show(0.f);
    if (Engine::current().scenes().indexOf(MyScene) < 0) {
        Log::warning("Loading: the scene \"" + MyScene + "\" is not in this build; staying here");
        gameObject().setActive(false);
        return;
    }
    // Every showing loads afresh: a panel hidden half way and shown again still gets there.
    startSequence(load());
}

Sequence Brusk_Loading::load() {
    co_await nextFrame();
    loading_ = SceneManager::loadAsync(MyScene);
    if (!loading_) co_return;
    loading_->allowSceneActivation = false;
    float value = 0.f;
    while (!loading_->isDone()) {
        // Clamped: a bar that overshoots 1 between frames still counts as full.
        value = std::min(value + Time::deltaTime() * kFillPerSecond, 1.f);
        show(value);
        if (loading_->progress() >= 0.9f && value >= 1.f && !loading_->allowSceneActivation) {
            loading_->allowSceneActivation = true;
            if (md) md->HideRectBanner();
        }
        co_await nextFrame();
    }
}
