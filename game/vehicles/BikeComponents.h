#pragma once
// The bike's get-on volumes, inactive while the bike is a locked reward. Still missing:
// getting on and off and riding; they come with the vehicle kit.
#include "engine/core/GameObject.h"

class BikeComponents : public bm::Behaviour {
public:
    bm::Ref<bm::GameObject> handleTrigger;
    bm::Ref<bm::GameObject> handleTrigger1;
    bool driving = false;  // the hero drives it (a wreck is driven by nobody)
};
