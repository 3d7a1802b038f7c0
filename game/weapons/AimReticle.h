#pragma once
// Keeps the screen's reticle over what the weapon in hand would hit. On foot shots go where
// the view points, which is the middle of the screen; a seeker's lock and a weapon fired from
// a seat (straight ahead of the vehicle, which the driving camera sees from above and behind)
// put it elsewhere, and a reticle left in the middle would sit on the car's roof.
#include "engine/core/Behaviour.h"

class AimReticle : public bm::Behaviour {
public:
    void lateUpdate() override;
};
