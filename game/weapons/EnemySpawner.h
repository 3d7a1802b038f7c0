#pragma once
// Keeps targets coming round its position: every `TimeSpawn` seconds (the first `Delay`
// seconds later still), while fewer than `ObjectCount` objects tagged "Enemy" are about, a
// copy of `ObjectSpawn` appears somewhere in the square of half-width `Radiun`, each one
// tougher (more health) and worth more (a higher money reward) than the one before.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class EnemySpawner : public bm::Behaviour {
public:
    bm::Ref<bm::GameObject> ObjectSpawn;
    float ObjectCount = 5.f;
    float TimeSpawn = 20.f;
    float Delay = 3.f;
    int Radiun = 5;
    float ScaleMult = 1.f;
    bool RandomScale = true;
    float timeSpawnTemp = 0.f;
    int numberOfSpawned = 0;

    void start() override;
    void update() override;

    // The health and money rises of the object spawned when `spawnedBefore` came before it.
    static int healthRise(int spawnedBefore);
    static int moneyRise(int spawnedBefore);

private:
    void spawn();
};
