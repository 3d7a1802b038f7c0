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
};
