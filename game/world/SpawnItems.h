#pragma once
// The item set's reward pickups, indexed like the saved keys "Gun", "heads", "bands" and
// "vehicleget". It has no behaviour: the game managers make the item set at the start of play
// and hide an item's pickup here once the player has it.
#include <vector>

#include "engine/core/GameObject.h"

class SpawnItems : public bm::Behaviour {
public:
    std::vector<bm::Ref<bm::GameObject>> MySkins;
    std::vector<bm::Ref<bm::GameObject>> MyHead;
    std::vector<bm::Ref<bm::GameObject>> MyBraclet;
    std::vector<bm::Ref<bm::GameObject>> Vehickes;
};
