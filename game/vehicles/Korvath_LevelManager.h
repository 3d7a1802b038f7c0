#pragma once
// The manager inside a mission object of the missions that use a car: it starts the first leg,
// makes the mission car and puts the hero in it, lets the passenger get in and out with a door
// animation, hands the pizza over, and shows the last destination before a mission's success.
// Published in `instance` when created: the latest mission object made wins.
//
// Timings (scaled seconds): the passenger's get-in takes 1 s to the door opening and 1.8 s more
// to the second leg; the get-out the same; the hero is taken out of the car and the mission
// won at its end, and the car removed 2 s later, once the hero is out of it. A missing target,
// door, animator or child is logged once and skipped.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

class GameManager;

class Korvath_LevelManager : public bm::Behaviour {
public:
    static inline bm::Ref<Korvath_LevelManager> instance;

    bm::Ref<bm::GameObject> missioncanvas;
    std::vector<bm::Ref<bm::Transform>> target;  // 0 the first destination, 1 the drop-off
    int Times = 0;                               // seconds for each leg
    bm::Ref<bm::GameObject> MyEnemeis;
    bm::Ref<bm::GameObject> democam;
    bm::Ref<bm::GameObject> Destination;
    bm::Ref<bm::GameObject> Pessenger_Car;  // template of the mission car
    bm::Ref<bm::GameObject> Demo_Pessenger_Car;
    bm::Ref<bm::Transform> Car_SpawnPos;
    bm::Ref<bm::GameObject> pessenger_girl;
    bm::Ref<bm::GameObject> ActiveCar;
    bm::Ref<bm::GameObject> fade;
    bm::Ref<bm::GameObject> Before_Succ;

    void awake() override;

    void Mission_Start();
    void pick_car();
    void Get_In_Pessenger();
    void Get_out_Pessenger();
    void Pizza_Deliver();
    void Set_PickMission();
    void Set_DropMission();
    void BeforeSuccess();
    void car_off();

private:
    bm::Sequence getInSequence();
    bm::Sequence getOutSequence();
    bm::Sequence removeCarOnceLeft();
    GameManager* manager();
    void setHud(bool enabled);
    void pointArrowAt(bm::Transform* destination);
    void startLeg();
    void turnPassengerDoor(float yaw);
    void playPassenger(const std::string& state);
    void releaseCar();
    bm::Transform* leg(size_t index);
    void logOnce(const std::string& what);

    std::vector<std::string> logged_;
    bool noManagerLogged_ = false;
};
