#pragma once
// The hero's weapon controller: the launchers of the held weapon and the laser, and whether
// aiming raises the arms. Only what the hero's input already reads and writes is here: the
// instance, the launcher list (0 laser, 1 gun, 2 vehicle missile, 3 rocket) and `shootmode`.
// Firing, aiming, the area powers, the gauges and the buttons' actions come with the weapon
// controller's own work, which also replaces the launcher entries' type by the weapon kit's
// launcher.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "kits/weapons/Launcher.h"

class WeaponController : public bm::Behaviour {
public:
    // The instance, published when it is created.
    static inline bm::Ref<WeaponController> ins;

    std::vector<bm::Ref<bm::weaponkit::Launcher>> WeaponLists;
    int CurrentWeapon = 0;  // index in WeaponLists of the launcher in use
    // Value given to the animation bool "shootchk" when aiming.
    bool shootmode = false;

    void awake() override { ins = this; }
    // Hides every launcher's object (the controller shows the one in use when it fires).
    void deactivateLaunchers();

    // The slot in use ("Gunz"); its launcher is entry slot + 1 of WeaponLists.
    int gunselected = 0;
    // Called by the vehicle kit when the hero sits down in a vehicle or stands up again: the
    // gun or the rocket gives way to the vehicle missile, and getting out goes back to the gun.
    void Sitting_Weapon();

private:
    void selectLauncher();
};
