#pragma once
// Asks for an interstitial each time its object becomes active (when the ad manager exists).
#include "engine/core/GameObject.h"

class show_inter : public bm::Behaviour {
public:
    void onEnable() override;
};
