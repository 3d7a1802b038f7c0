#pragma once
// The reward loading panel: each time it becomes active it fills its bar (0.005 a frame, 0.007
// for a gameplay refill offer, so 200 or about 143 frames whatever the time scale) and then asks
// the rewarded-ad flows (RewardedVideoAdz) for the video its flags name: the unlock reward when
// `economy` is set, otherwise cash (`coins`), an outfit item (`skins`, `rewarded_value`) or the
// game mode (`Mode`), the first set one in that order. While it fills the medium rectangle
// takes the banner's place (not for the daily double, `daily`).
//
// In the main menu the hero model behind the panel is hidden while it shows (not for an
// economy offer) and shown again however the panel goes: filled, closed early or without an
// ad manager. Without an ad manager the panel closes at once and nothing is requested.
// Deactivated early, it requests nothing.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Ads_Manager;

class Reward_Ad_Loading : public bm::Behaviour {
public:
    static constexpr float kFillPerFrame = 0.005f;
    static constexpr float kEconomyFillPerFrame = 0.007f;
    static constexpr int kPercentSize = 30;

    static Reward_Ad_Loading* ins;  // the panel that became active last

    bm::Ref<bm::Image> loadingSlider;
    bm::Ref<bm::Text> loadingText;
    bool fillcomplete = false;
    bool coins = false, skins = false, Mode = false;
    int rewarded_value = 0;
    bool economy = false;
    bool daily = false;
    bm::Ref<Ads_Manager> md;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    bm::Sequence fillBar();
    void finish();
    void showMenuHero();

    bool heroHidden_ = false;
};
