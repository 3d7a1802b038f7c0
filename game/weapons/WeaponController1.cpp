/*
 * Collects the launchers on and under its object, configures them with the target tags and
 * crosshair setting, and fires or shows one by index. Firing and switching both work through
 * CurrentWeapon, so the launcher last chosen either way is the one that later calls use.
 */
#include "game/weapons/WeaponController1.h"

#include "engine/anim/Animator.h"

using namespace bm;
using namespace bm::weaponkit;

void WeaponController1::awake() {
    const std::vector<Launcher*> found = gameObject().getComponentsInChildren<Launcher>(true);
    if (!found.empty()) {
        WeaponLists.assign(found.begin(), found.end());
        configureLaunchers(WeaponLists, TargetTag, ShowCrosshair);
    }
    charanim = getComponent<Animator>();
}

void WeaponController1::start() {
    // Needed for a list set by the scene: awake() configures only launchers it found itself.
    configureLaunchers(WeaponLists, TargetTag, ShowCrosshair);
}

void WeaponController1::LaunchWeapon() {
    if (Launcher* launcher = GetCurrentWeapon()) {
        launcher->active = true;
        launcher->shoot();
    }
}

// The index stays selected afterwards, so a following LaunchWeapon() without an index fires the
// same launcher.
void WeaponController1::LaunchWeapon(int index) {
    CurrentWeapon = index;
    LaunchWeapon();
}

void WeaponController1::SwitchWeapon() {
    CurrentWeapon = nextLauncherIndex(WeaponLists, CurrentWeapon);
    setActiveOnly(WeaponLists, CurrentWeapon);
    showOnly(WeaponLists, CurrentWeapon, HideNoUse);
}

Launcher* WeaponController1::GetCurrentWeapon() const {
    return launcherAt(WeaponLists, CurrentWeapon);
}

void WeaponController1::HideWeapon(GameObject& weapon, bool show) {
    showRenderers(weapon, show);
}
