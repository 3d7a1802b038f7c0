#pragma once
// On the root of every car, the tank and the helicopter: where the get-in volumes, the doors
// and the seat are, the vehicle camera's set-up, and the NPC driver thrown out when the hero
// takes the car (the vehicle kit's VehicleComponents does that work every physics step). A
// parked reward vehicle keeps its get-in volumes inactive until the player unlocks it.
#include "kits/vehicles/VehicleComponents.h"

class CarComponents : public bm::vehicles::VehicleComponents {
public:
    // The tank's extra collider (its hull above the tracks).
    bm::Ref<bm::GameObject> TankCollider;
};
