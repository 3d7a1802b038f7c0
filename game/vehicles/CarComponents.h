#pragma once
// A car's (or the tank's, or the helicopter's) get-on volumes. A parked reward vehicle keeps
// them inactive until the player unlocks it. Still missing: getting in and out and driving;
// they come with the vehicle kit.
#include "engine/core/GameObject.h"

class CarComponents : public bm::Behaviour {
public:
    bm::Ref<bm::GameObject> handleTrigger;
    bm::Ref<bm::GameObject> handleTrigger1;
    bool driving = false;  // the hero drives it (a wreck is driven by nobody)
};
