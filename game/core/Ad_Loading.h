#pragma once
// The ad-loading overlay. Each time it becomes active it sets the time scale to 1 (not in
// play, where it opens over a panel that holds the game paused) and looks for the ad
// manager; without one it closes at once. With one it shows the medium rectangle, fills its
// bar by 0.005 a frame (200 frames, whatever the time scale) with the percentage, then shows
// an interstitial and closes; in play (`gamneplaypanel`) it leaves the game paused.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Ads_Manager;

class Ad_Loading : public bm::Behaviour {
public:
    bm::Ref<bm::Image> loadingSlider;
    bm::Ref<bm::Text> loadingText;
    bool fillcomplete = false;
    bool gamneplaypanel = false;  // in play: the game stays paused after the advertisement
    bool iteminter = false;       // the short ending
    bm::Ref<bm::GameObject> heroselection, hero;
    bm::Ref<Ads_Manager> md;

    void onEnable() override;

private:
    bm::Sequence fillBar();
    void finish();
    void setFill(float amount);
};
