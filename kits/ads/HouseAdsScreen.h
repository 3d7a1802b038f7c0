#pragma once
// Draws what HouseAdsSdk has on the screen - the banner strip and the medium rectangle where
// they were placed, a full-screen ad over everything - and takes the player's press on the
// full-screen ad's close button: a click or touch on it, or a tap on the control named
// "AdCloseButton" (scripts and tests). Full-screen ads show a countdown: to the close button
// for interstitials and app-open ads, to the reward for rewarded videos.
//
// Added to the engine after SdkFrameDriver, so that a frame's SDK work (a reward falling due)
// is done before the player's press of the same frame is looked at.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/UiDrawList.h"
#include "kits/ads/HouseAdsLayout.h"
#include "kits/ads/HouseAdsSdk.h"

namespace bm::ads {

class HouseAdsScreen final : public EngineSystem, public UiDrawListSource {
public:
    static constexpr const char* kCloseButtonName = "AdCloseButton";

    HouseAdsScreen(Engine& engine, std::shared_ptr<HouseAdsSdk> sdk);

    void beginFrame() override;
    const UiDrawList* uiDrawList() const override;

private:
    bool closePressed(const HouseAdsLayout& layout);
    void drawView(const HouseAdsLayout& layout, const HouseAdsSdk::ViewOnScreen& view);
    void drawFullscreen(const HouseAdsLayout& layout, const HouseAdsSdk::FullscreenOnScreen& ad);
    void drawCloseButton(const HouseAdsLayout& layout, const HouseAdsSdk::FullscreenOnScreen& ad);

    Engine& engine_;
    std::shared_ptr<HouseAdsSdk> sdk_;
    UiDrawList list_;
};

}  // namespace bm::ads
