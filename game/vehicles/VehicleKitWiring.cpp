#include "game/vehicles/VehicleKitWiring.h"

#include "game/core/SavedKeys.h"
#include "game/weapons/WeaponController.h"

void wireVehicleKit(bm::vehicles::ControlManager& controls) {
    controls.onCreated = [] { SavedKeys::Gunz.set(0); };
    controls.onSeatedChanged = [] {
        if (WeaponController* weapon = WeaponController::ins.get()) weapon->Sitting_Weapon();
    };
}
