/*
 * Holds the garage's vehicle list and answers what colour a vehicle's body and rims have, taking a
 * saved colour before the one in the list.
 */
#include "content/frontend/GarageCatalogue.h"

#include "game/core/SavedColor.h"

namespace content::catalogue {

using bm::Vec4;

const std::vector<GarageVehicle>& garage() {
    // A vehicle's position here is also the index its saved colours are read under, so inserting
    // or reordering entries would give saved paint to a different vehicle. No entry names its
    // rims, so they all take the struct's default.
    static const std::vector<GarageVehicle> list = {
        {{{"HATCHBACK", "COMPACTO"}, 0, 45, 80, 40}, VehicleModel::Hatchback, {0.85f, 0.15f, 0.12f, 1.f}},
        {{{"SALOON", "BERLINA"}, 1500, 55, 65, 60}, VehicleModel::Sedan, {0.18f, 0.3f, 0.7f, 1.f}},
        {{{"CITY TAXI", "TAXI"}, 2500, 50, 70, 55}, VehicleModel::Taxi, {0.98f, 0.8f, 0.1f, 1.f}},
        {{{"STREET BIKE", "MOTO"}, 4000, 70, 90, 25}, VehicleModel::Motorbike, {0.1f, 0.1f, 0.12f, 1.f}},
        {{{"INTERCEPTOR", "INTERCEPTOR"}, 6000, 80, 70, 70},
         VehicleModel::PoliceCar,
         {0.92f, 0.92f, 0.94f, 1.f}},
        {{{"SPORTS GT", "DEPORTIVO GT"}, 9000, 100, 85, 45},
         VehicleModel::SportsCar,
         {0.95f, 0.5f, 0.05f, 1.f}},
        {{{"BATTLE TANK", "TANQUE"}, 20000, 25, 35, 100}, VehicleModel::Tank, {0.3f, 0.38f, 0.22f, 1.f}},
    };
    return list;
}

namespace {
int fit(int index) {
    // With seven vehicles, 6 stays 6, while 7 and -1 both become 0.
    return index >= 0 && index < static_cast<int>(garage().size()) ? index : 0;
}
}  // namespace

Vec4 garageBody(int index) {
    // Corrected before both lookups, so the saved colour and its fallback belong to the same
    // vehicle.
    index = fit(index);
    return SavedColor::read(SavedKeys::carbody, index).value_or(garage()[index].paint);
}

Vec4 garageRims(int index) {
    index = fit(index);
    return SavedColor::read(SavedKeys::carrims, index).value_or(garage()[index].rims);
}

}  // namespace content::catalogue
