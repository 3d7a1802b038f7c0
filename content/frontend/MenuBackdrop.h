#pragma once
// The 3D scene behind the menu: a few blocks of the city at dusk, the hero standing at a
// crossing (dressed as saved), and the shop's stand on the same spot, which shows the hero
// turning with the item being chosen on him.
#include <vector>

#include "content/hero/HeroOutfit.h"
#include "engine/core/Scene.h"

namespace content {

struct MenuBackdrop {
    bm::Vec3 spot{0.f};
    bm::Ref<bm::GameObject> backdropHero;  // shown while the stand is hidden
    bm::Ref<bm::GameObject> stand;         // the menu's `heroplayer`, hidden at first
    HeroOutfit standOutfit;
    std::vector<bm::Ref<bm::GameObject>> guns;  // in the stand hero's hand, one shown
};

MenuBackdrop buildMenuBackdrop(bm::Scene& scene);

}  // namespace content
