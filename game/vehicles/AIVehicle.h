#pragma once
// The driver of one vehicle: who drives it (`vehicleStatus`), the throttle, steering and brake
// it asks of the vehicle's controller, and the speed and gearbox the controller reports back
// (the vehicle kit's VehicleAI holds what the two share). The kit sets the status to Player
// when the hero sits down and to EmptyOn when he gets out; a vehicle's health reads it. Still
// missing: the traffic driving step (feeler rays, lights, junctions, lane keeping); it comes
// with the traffic drivers, and until then a vehicle whose status is AI gets no throttle.
#include "kits/vehicles/VehicleAI.h"

using VehicleStatus = bm::vehicles::VehicleStatus;

class AIVehicle : public bm::vehicles::VehicleAI {
public:
    int interval = 3;
};
