#pragma once
// The hero's police spawner. Disabled while no chase runs; only the game managers switch it on
// and off. While it runs, each frame with no police car of the current wave left, every spawn
// group counts down and then sends the next car of its rotation, 50 m ahead of `rayposition`:
// a new chase sends one car per group at once, and a wave wrecked in full is followed by the
// next one spawnRate seconds later. The police cars read `ins` for their target and ground.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"

class police_Activated : public bm::Behaviour {
public:
    static constexpr float kAhead = 50.f;    // metres ahead of rayposition a police car appears
    static constexpr float kAbreast = 4.5f;  // metres between cars sent in the same frame

    // One independent source of police cars.
    struct SpawnGroup {
        std::vector<bm::Ref<bm::GameObject>> spawnObjects;  // templates, used in turn
        float spawnRate = 5.f;                              // s before this group's next car
        float spawnRateCount = 0.f;                         // countdown to the next car
        int spawnIndex = 0;                                 // next template
    };

    static police_Activated* ins;

    bm::Ref<bm::GameObject> playerObject;           // the chase target
    bm::LayerMask groundLayer;                      // what the police cars' ground rays stand them on
    bm::Ref<bm::Transform> groundObject;            // fallback ground height for the police cars
    std::vector<bm::Ref<bm::GameObject>> SpawnCar;  // the police cars of the current wave
    std::vector<SpawnGroup> spawnGroups;
    bm::Ref<bm::Transform> rayposition;  // police cars appear 50 m ahead of it
    bool isSpawning = false;             // the current wave is gone

    void onEnable() override;
    void update() override;
    void onDestroy() override;

    // Creates one police car from spawnArray[spawnIndex] ahead of rayposition.
    void SpawnNEw(const std::vector<bm::Ref<bm::GameObject>>& spawnArray, int spawnIndex);

private:
    long long spawnFrame_ = -1;
    int sentThisFrame_ = 0;
};
