#pragma once
// The hero's arsenal: the four launchers of his weapon controller (the laser with its beam,
// the gun, the vehicle missile, the rocket) with their models, flashes, tracers and sounds;
// the gauges and their refill offers on his controls; the rock portal and the black hole;
// and the sparkle and vehicle of the summon.
#include <vector>

#include "engine/core/GameObject.h"

class FreeLookCam;
class WeaponController;

namespace content {

struct HeroParts;

struct HeroArsenal {
    WeaponController* controller = nullptr;
    // The objects of the gun and the rocket launchers, for the game manager's AimGuns.
    std::vector<bm::Ref<bm::GameObject>> aimGuns;
    bm::GameObject* laserGauge = nullptr;
    bm::GameObject* blackhole = nullptr;
    bm::GameObject* portal = nullptr;
};

// Arms `hero` (whose controls are on `controls`, the canvas made by addHeroControls) and
// gives the scene a pool for the effects when it has none. Adds the weapon controller when
// the hero has none yet.
HeroArsenal armHero(bm::Scene& scene, HeroParts& hero, bm::GameObject& controls, FreeLookCam& rig);

// The tags the hero's weapons hurt: street enemies, pedestrians, vehicles, targets.
const std::vector<std::string>& heroTargetTags();

}  // namespace content
