#pragma once
// Everything in the city the hero can walk into: the nine mission start volumes, coins,
// health packs, the outfit reward pickups, the parked reward vehicles, the gift box and its
// marker, and the item set template the game manager copies at the start of play.
#include <array>
#include <vector>

#include "content/city/CityLayout.h"
#include "engine/core/Scene.h"

namespace content {

struct WorldPickups {
    std::array<bm::Ref<bm::GameObject>, 9> missionStarts;          // tagged "Mission_1" .. "Mission_9"
    std::vector<bm::Ref<bm::GameObject>> skins, heads, bracelets;  // by key index
    std::vector<bm::Ref<bm::GameObject>> vehicles;                 // by vehicle number
    bm::Ref<bm::GameObject> gift, giftMarker;
    bm::Ref<bm::GameObject> itemSet;  // template carrying SpawnItems
};

WorldPickups buildWorldPickups(bm::Scene& scene, const CityLayout& city);

// The templates of what a beaten enemy, pedestrian or vehicle drops (the game manager's
// SpawnProp): a coin and a health pack, tagged like the city's own.
std::vector<bm::Ref<bm::GameObject>> buildDropPickups(bm::Scene& scene);

}  // namespace content
