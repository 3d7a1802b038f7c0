#pragma once
// The distance clean-up of traffic: on the vehicles and pedestrians the traffic kit spawns (and
// on the reward vehicles once they are given). Every 2 s, while the traffic controller has a
// player: farther from him than `clearDistance`, `myRoot` is hidden at once and the
// controller's count of vehicles (`vehicle`) or pedestrians (`human`) goes down by one; 2 s
// later "autodead" removes it (back to the controller's pool when it came from there).
//
// Counted down once per life and never below 0; the vehicle the hero sits in, or is getting
// into or out of, is never removed. A pooled object asleep in the pool is not checked; it is
// checked again from the moment it is sent out.
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

class DestroyGameObject : public bm::Behaviour {
public:
    float clearDistance = 150.f;
    bm::Ref<bm::GameObject> myRoot;
    bm::Ref<bm::Renderer> myBody;
    bool human = false;
    bool vehicle = false;

    void start() override;
    void onEnable() override;

    // Scheduled by name.
    void Distancechecker();
    void autodead();

    // Hidden by this clean-up and waiting for "autodead".
    bool cleared() const { return cleared_; }

private:
    bool heroRides() const;
    bool cleared_ = false;
};
