#pragma once
// Shows what HouseAdsSdk has on the screen with the engine's UI, on a canvas of its own above
// every other one and kept across scene loads: the banner strip and the medium rectangle where
// they were placed, and a full-screen ad over everything. The full-screen ad catches every
// touch and click, so nothing of the game below can be pressed while it shows; its close
// button is the control "AdCloseButton" (click, touch, or a tap by name in scripts and tests).
// It counts down: to the close button for interstitials and app-open ads, to the reward for
// rewarded videos.
//
// The canvas is laid out in density-independent pixels (a phone is about 360 of them on its
// short side), the unit ad SDKs size their ads in. The objects are made the first time an ad
// shows and follow the SDK's state at the start of every frame.
#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kits/ads/HouseAdsSdk.h"

namespace bm::ads {

class HouseAdsScreen final : public EngineSystem {
public:
    static constexpr SystemSlot kSlot = SystemSlot::SdkScreens;
    static constexpr const char* kCloseButtonName = "AdCloseButton";
    static constexpr int kSortOrder = 32000;

    HouseAdsScreen(Engine& engine, std::shared_ptr<HouseAdsSdk> sdk);

    void beginFrame() override;

    // Pixels per density-independent pixel on a screen of this size (at least 1).
    static float density(Vec2 screenPixels);

private:
    void build();
    void place(const Ref<GameObject>& view, const std::optional<HouseAdsSdk::ViewOnScreen>& shown,
               Vec2 canvasSize);
    void show(const std::optional<HouseAdsSdk::FullscreenOnScreen>& ad);

    Engine& engine_;
    std::shared_ptr<HouseAdsSdk> sdk_;
    Ref<GameObject> root_;
    Ref<Canvas> canvas_;
    Ref<GameObject> banner_, mrec_, fullscreen_, progressBar_;
    Ref<Image> backdrop_, progress_;
    Ref<Text> badge_, closeLabel_;
    Ref<Button> close_;
};

}  // namespace bm::ads
