#pragma once
// The ad-loading overlay: activated by the game, it sets the time scale to 1, empties its bar
// and looks for the ad manager; without one it closes at once. Still missing: the filling bar
// and the interstitial at its end, which need the ad manager; they come with it.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Ad_Loading : public bm::Behaviour {
public:
    bm::Ref<bm::Image> loadingSlider;
    bm::Ref<bm::Text> loadingText;
    bool fillcomplete = false;
    bool gamneplaypanel = false;  // in play: the game stays paused after the advertisement
    bool iteminter = false;
    bm::Ref<bm::GameObject> heroselection, hero;

    void onEnable() override;
};
