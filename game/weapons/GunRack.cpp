#include "game/weapons/GunRack.h"

#include "game/core/SavedKeys.h"
#include "kits/weapons/ProjectileLauncher.h"

using namespace bm;

void GunRack::takeSavedGun() {
    const int saved = SavedKeys::heldGun.get();
    if (hold(saved)) return;
    // The saved gun is gone from the list or was never bought: the first one owned.
    for (int i = 0; i < static_cast<int>(guns.size()); ++i)
        if (hold(i)) return;
}

bool GunRack::owned(int index) const {
    if (index < 0 || index >= static_cast<int>(guns.size())) return false;
    // An unpriced store reads 0 for every gun, which would give them all away.
    if (SavedKeys::firsttimez.get() <= 0) return guns[static_cast<size_t>(index)].price == 0;
    return SavedKeys::costgunz.get(index) == 0;
}

weaponkit::ProjectileLauncher* GunRack::launcher() {
    return getComponent<weaponkit::ProjectileLauncher>();
}

bool GunRack::hold(int index) {
    if (!owned(index)) return false;
    held_ = index;
    const Gun& gun = guns[static_cast<size_t>(index)];
    if (weaponkit::ProjectileLauncher* l = launcher()) {
        l->projectile = gun.projectile;
        l->fireRate = gun.fireRate;
        l->spread = gun.spread;
        if (gun.sound) l->fireSound = gun.sound;
    }
    for (size_t i = 0; i < guns.size(); ++i)
        if (guns[i].model) guns[i].model->setActive(static_cast<int>(i) == index);
    SavedKeys::heldGun.set(index);
    return true;
}

void GunRack::cycle(int step) {
    if (step == 0 || held_ < 0) return;
    for (int i = held_ + step; i >= 0 && i < static_cast<int>(guns.size()); i += step)
        if (hold(i)) return;
}
