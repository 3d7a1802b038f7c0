#pragma once
// VehicleAI: what a vehicle's driver and its controller share, on the vehicle's root. A traffic
// or chase driver derives from it and writes the three inputs; the controller reads them while
// the status is AI, and writes the speed and the gearbox state back for the driver and the HUD
// whoever drives. The vehicle kit sets the status to Player when the hero sits down and to
// EmptyOn when he leaves.
#include "engine/core/Behaviour.h"

namespace bm::vehicles {

enum class VehicleStatus : int { EmptyOff = 0, EmptyOn = 1, AI = 2, Player = 3 };

class VehicleAI : public Behaviour {
public:
    VehicleStatus vehicleStatus = VehicleStatus::Player;

    // Inputs from a driver: throttle -1..1 (negative reverses), steering -1..1 (positive
    // turns right), and the brake.
    float AIAccel = 0.f;
    float AISteer = 0.f;
    bool AIBrake = false;

    // Written by the controller every physics step: speed in km/h (never negative), the
    // gearbox and the engine. currentGear: 0 reverse, 1.. forward gears.
    float vehicleSpeed = 0.f;
    bool automaticGear = false;
    bool neutralGear = false;
    int currentGear = 0;
    float motorRPM = 0.f;
    float powerShift = 0.f;  // 0..100: how far a gear change has gone
};

}  // namespace bm::vehicles
