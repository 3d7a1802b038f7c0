#pragma once
// A destination volume inside a mission object. Its own tag says what it is and the tag of
// what enters says who may use it:
//   "Dest_Enemy"     the hero on foot, or the vehicle he drives (he is put out of it): the
//                    mission's enemies come and the hero's combat takes their group on;
//   "Pessenger_Pick" the mission car: held at Pesenger_pick_Pos while the passenger gets in;
//   "Pesenger_Drop"  the mission car: held while she gets out;
//   "Pizza_Deli"     the mission car: held while the pizza is handed over.
// Every rule ends by deactivating the volume; anything else passes through and leaves it.
// Only the hero's own mission car stops at a passenger or pizza volume: a traffic car driving
// through one does nothing.
#include <string_view>

#include "engine/core/GameObject.h"

class Korvath_LevelManager;

class Trigger_Dest : public bm::Behaviour {
public:
    bm::Ref<bm::GameObject> active_enemies;     // the group whose coordinator the hero fights
    bm::Ref<bm::GameObject> Pesenger_pick_Pos;  // where the car is held

    void onTriggerEnter(bm::Collider& other) override;

private:
    Korvath_LevelManager* levelManager() const;
    bool compareTagOf(std::string_view tag) const;
    void meetEnemies(Korvath_LevelManager& level);
    bool holdMissionCar(bm::GameObject& vehicle, Korvath_LevelManager& level);
};
