#pragma once
// The driver of one traffic vehicle. For now only what a vehicle's health reads and writes is
// here: who drives it and its speed. Still missing: the driving step (feeler rays, lights,
// junctions, lane keeping) and the rest of its fields; they come with the traffic drivers,
// and the vehicle kit sets `vehicleStatus` when the hero gets in and out.
#include "engine/core/Behaviour.h"

enum class VehicleStatus { EmptyOff = 0, EmptyOn = 1, AI = 2, Player = 3 };

class AIVehicle : public bm::Behaviour {
public:
    // Who drives. Player while the hero sits in it; the spawner sets AI, a parked car is
    // EmptyOff or EmptyOn (set by its scene).
    VehicleStatus vehicleStatus = VehicleStatus::Player;
    float vehicleSpeed = 0.f;  // written by the vehicle's controller
};
