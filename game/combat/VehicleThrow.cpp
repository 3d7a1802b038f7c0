#include "game/combat/VehicleThrow.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/AIVehicle.h"
#include "game/vehicles/BikeComponents.h"
#include "game/vehicles/CarComponents.h"
#include "kits/vehicles/CarController.h"

using namespace bm;

void throwVehicleOutOfTraffic(GameObject& vehicle, Vec3 push) {
    auto* body = vehicle.getComponent<Rigidbody>();
    if (body) body->setMass(kThrownVehicleMass);
    if (auto* driver = vehicle.getComponent<AIVehicle>()) {
        driver->vehicleSpeed = 0.f;
        driver->vehicleStatus = VehicleStatus::EmptyOff;
    }
    if (auto* car = vehicle.getComponent<CarComponents>()) car->driving = false;
    if (auto* bike = vehicle.getComponent<BikeComponents>()) bike->driving = false;
    // The bike's controller derives from the car's, so this serves both.
    if (auto* car = vehicle.getComponent<vehicles::CarController>())
        car->settings.centerOfMass = kThrownVehicleCentreOfMass;
    if (!body) return;
    // A car driven along by code (a chase car) is thrown as a loose body too.
    body->setIsKinematic(false);
    body->addForce(push);
}
