#pragma once
// On the root of every bike: the same roles as a car's components, without doors.
#include "kits/vehicles/VehicleComponents.h"

class BikeComponents : public bm::vehicles::VehicleComponents {
public:
    bool isBike() const override { return true; }
};
