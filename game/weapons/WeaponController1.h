#pragma once
// The launcher controller of the shooters that are not the hero (a shooter of the street
// gang, a police shooter): a list of launchers, the one that fires, switching and hiding. It
// finds its launchers by itself at creation, on its object and below it; an object with none
// keeps the list its scene gave it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "kits/weapons/LauncherList.h"

namespace bm {
class Animator;
}

class WeaponController1 : public bm::Behaviour {
public:
    std::vector<std::string> TargetTag{"Enemy"};
    bm::weaponkit::LauncherList WeaponLists;
    int CurrentWeapon = 0;
    bool ShowCrosshair = false;
    bool HideNoUse = false;
    bm::Ref<bm::Animator> charanim;

    void awake() override;
    void start() override;

    // Fires the current launcher (its own rate decides how often a call fires); called by
    // the shooter every frame the hero is in range.
    void LaunchWeapon();
    void LaunchWeapon(int index);
    void SwitchWeapon();
    bm::weaponkit::Launcher* GetCurrentWeapon() const;
    void HideWeapon(bm::GameObject& weapon, bool show);
};
