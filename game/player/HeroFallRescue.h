#pragma once
// Brings a hero who fell below the world back onto the last ground he stood on. Every scene
// has holes a player can find (the training yard's edge, a gap the physics let him through);
// falling for ever is never a move the game means, so after a short fall below the lowest
// ground he is put back where his feet last touched it, still, upright and on foot, with the
// follow camera beside him.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class HeroFallRescue : public bm::Behaviour {
public:
    // Scene value: a height below every ground of the scene.
    float fallFloor = -10.f;

    void start() override;
    void fixedUpdate() override;

    bm::Vec3 lastGround() const { return lastGround_; }
    int rescues() const { return rescues_; }

private:
    void rescue();
    bool standsOnFixedGround(bm::Vec3 feet) const;

    bm::Vec3 lastGround_{0.f};
    int rescues_ = 0;
};
