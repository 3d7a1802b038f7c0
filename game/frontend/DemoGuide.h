#pragma once
// The intro guide that the game managers make when the intro is to play: 7 s after its object
// becomes active (scaled time) it ends the demo of the running game manager and removes its
// object.
#include "engine/core/Behaviour.h"

class DemoGuide : public bm::Behaviour {
public:
    void onEnable() override;
    void start_Play();
};
