#pragma once
// The driver of one vehicle: who drives it (`vehicleStatus`), the throttle, steering and brake
// it asks of the vehicle's controller, and the speed and gearbox the controller reports back
// (the vehicle kit's VehicleAI holds what the two share). The traffic driving itself (feeler
// rays, road nodes, junctions, lights) comes with the traffic kit; until then a vehicle whose
// status is AI simply gets no throttle.
#include "kits/vehicles/VehicleAI.h"

class AIVehicle : public bm::vehicles::VehicleAI {
public:
    int interval = 3;
};
