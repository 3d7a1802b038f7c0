#include "game/weapons/WeaponController.h"

#include "engine/core/GameObject.h"
#include "game/core/SavedKeys.h"
#include "game/weapons/weapons.h"

namespace {
constexpr int kVehicleMissile = 1;
constexpr int kGun = 0;
}  // namespace

void WeaponController::deactivateLaunchers() {
    for (const auto& launcher : WeaponLists)
        if (launcher) launcher->gameObject().setActive(false);
}

void WeaponController::selectLauncher() {
    gunselected = SavedKeys::Gunz.get();
    CurrentWeapon = gunselected + 1;
    deactivateLaunchers();
    if (CurrentWeapon >= 0 && CurrentWeapon < static_cast<int>(WeaponLists.size()))
        if (const auto& launcher = WeaponLists[static_cast<size_t>(CurrentWeapon)]) {
            launcher->gameObject().setActive(true);
            launcher->active = true;
        }
}

void WeaponController::Sitting_Weapon() {
    if (SavedKeys::Gunz.get() != kVehicleMissile) {
        SavedKeys::Gunz.set(kVehicleMissile);
    } else {
        SavedKeys::Gunz.set(kGun);
        if (auto* buttons = getComponent<weapons>()) {
            buttons->setButtonActive(10, true);
            buttons->setButtonActive(11, true);
            buttons->setButtonActive(15, false);
            buttons->setButtonActive(16, false);
        }
    }
    selectLauncher();
}
