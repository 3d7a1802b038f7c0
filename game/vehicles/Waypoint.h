#pragma once
// A marker of a traffic path: visible while a scene is laid out, hidden in play.
#include "engine/core/Behaviour.h"

class Waypoint : public bm::Behaviour {
public:
    void start() override;
};
