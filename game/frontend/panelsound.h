#pragma once
// A panel with a sound of its own: each time it shows, the scene's background sound stops
// (when there is one) and the panel's own audio source plays.
#include "engine/core/GameObject.h"

class panelsound : public bm::Behaviour {
public:
    bm::Ref<bm::GameObject> gamesound;  // optional

    void onEnable() override;
};
