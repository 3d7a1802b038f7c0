#pragma once
// The scene-loading panel: each time it becomes active it fills its bar over 10 s (of real
// time, so a paused game's panel fills too) while `MyScene` loads in the background, and switches to the
// scene once both the bar is full and the scene is ready, so a scene change through it always takes at least
// 10 s. While it shows, the medium-rectangle ad takes the banner's place.
//
// A scene that is not in this build is logged and the panel closes at once: the menu stays
// where it was.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class Ads_Manager;

class Brusk_Loading : public bm::Behaviour {
public:
    static constexpr float kFillPerSecond = 0.1f;
    static constexpr int kPercentSize = 45;

    // Loads `scene` through the loading panel on `panel`; without one (a scene built without
    // it) the scene loads at once. True when the panel took it.
    static bool open(bm::GameObject* panel, const std::string& scene);

    bm::Ref<bm::Slider> loadingSlider;
    bm::Ref<bm::Text> loadingText;
    std::string MyScene;
    bm::Ref<Ads_Manager> md;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    bm::Sequence load();
    void show(float value);

    std::shared_ptr<bm::AsyncLoad> loading_;
};
