#include "game/vehicles/VehicleKitWiring.h"

#include "engine/render/Camera.h"
#include "game/core/PlayerSettings.h"
#include "game/core/SavedKeys.h"
#include "game/weapons/WeaponController.h"
#include "kits/vehicles/VehicleCamera.h"

void wireVehicleKit(bm::vehicles::ControlManager& controls) {
    controls.onCreated = [] { SavedKeys::Gunz.set(0); };
    controls.onSeatedChanged = [] {
        if (WeaponController* weapon = WeaponController::ins.get()) weapon->Sitting_Weapon();
        // The chase camera takes the player's field of view as the on-foot view does; read
        // at every sit-down, a change made in the settings since the last drive shows.
        const bm::vehicles::ControlManager* manager = bm::vehicles::ControlManager::instance();
        if (manager && manager->vehicleCamera)
            if (auto* lens = manager->vehicleCamera->getComponent<bm::Camera>())
                PlayerSettings::applyToCamera(*lens);
    };
}
