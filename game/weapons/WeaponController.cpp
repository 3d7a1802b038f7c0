#include "game/weapons/WeaponController.h"

#include "engine/core/GameObject.h"

void WeaponController::deactivateLaunchers() {
    for (const auto& launcher : WeaponLists)
        if (launcher) launcher->gameObject().setActive(false);
}
