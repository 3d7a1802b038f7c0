#pragma once
// The start-up splash: every time its panel becomes active it waits 13 s and then 2 s more
// (scaled time) and loads the main menu in the background. Hiding the panel stops the wait;
// showing it again starts the full 15 s afresh.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Ads_Manager;

class Loadin_Splash : public bm::Behaviour {
public:
    bm::Ref<Ads_Manager> md;  // the ad manager, found when the splash shows; may be absent

    void onEnable() override;

private:
    bm::Sequence splash();
};
