#pragma once
// The police of the endless chase: `firstCops` chase cars at the start and one more every
// `interval` seconds up to `maxCops`, each sent in from `distance` metres off in a direction of
// its own and set on the player's car, each a little faster than the last. Nothing more comes
// once the run is over.
#include "engine/core/GameObject.h"

class ECCCar_Miami;
class ECCGameController_Miami;

class ChaseCopSpawner : public bm::Behaviour {
public:
    bm::Ref<bm::GameObject> copTemplate;  // carries an ECCCar_Miami
    bm::Ref<ECCGameController_Miami> controller;
    int firstCops = 3;
    int maxCops = 8;
    float interval = 8.f;   // s between reinforcements
    float distance = 70.f;  // m from the player's car
    float heat = 0.04f;     // each car sent drives this much faster than the one before
    int sent = 0;

    void start() override;
    // Sends one chase car at the player's car (none once the run is over).
    void SendCop();
};
