#pragma once
// A control's interstitial: Show() asks the ad manager found at awake for one (shown when one
// is loaded). Without an ad manager the call is skipped.
#include "engine/core/GameObject.h"

class Ads_Manager;

class Inter : public bm::Behaviour {
public:
    bm::Ref<Ads_Manager> md;

    void awake() override;
    void Show();
};
