#pragma once
// Hand placement on the hero: while `ikActive` is set the hands hold the grip points of the
// weapon in use. Only the switch is here: the input clears it on landing and in a vehicle.
// Placing the hands (the animator's inverse-kinematics pass, the grip points and their
// weight) comes with the weapon controller's work, which sets the grips and switches it on.
#include "engine/core/Behaviour.h"

class IKHandler : public bm::Behaviour {
public:
    bool ikActive = false;
};
