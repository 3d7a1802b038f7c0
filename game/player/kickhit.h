#pragma once
// The super kick's hit volume: a sphere trigger at the hero's foot, open for a second per
// kick. It throws one vehicle per kick (it closes on the first), and an enemy it fells is
// cleared away after 5 s.
#include "engine/core/Behaviour.h"
#include "game/player/HitVolume.h"

class kickhit : public bm::Behaviour, public HitVolume {
public:
    static constexpr float kRemovalDelay = 5.f;

    void onTriggerEnter(bm::Collider& other) override;
    void humandead() { clearFelled(); }
};
