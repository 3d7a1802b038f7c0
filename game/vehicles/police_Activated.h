#pragma once
// The hero's police spawner. Disabled while no chase runs; only the game managers switch it on
// and off. For now it publishes itself and keeps the list of the current wave's police cars,
// which calling the police off empties. Still missing: spawning the waves ahead of the hero;
// it comes with the police chase.
#include <vector>

#include "engine/core/GameObject.h"

class police_Activated : public bm::Behaviour {
public:
    static police_Activated* ins;

    bm::Ref<bm::GameObject> playerObject;           // the chase target
    bm::Ref<bm::Transform> rayposition;             // police cars appear 50 m ahead of it
    std::vector<bm::Ref<bm::GameObject>> SpawnCar;  // the police cars of the current wave
    bool isSpawning = false;

    void onEnable() override;
    void onDestroy() override;
};
