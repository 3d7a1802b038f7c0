#pragma once
// The hero's handler of mission and pickup volumes. For now it holds the mission state the
// game manager reads and writes (start points, the mission in progress, the guidance arrow)
// and shows the start points when play starts. Still missing: the entering and leaving rules
// for every tag, Start_Mission and SuccessNow; they come with the mission triggers.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

class Trigger_Functions : public bm::Behaviour {
public:
    static Trigger_Functions* ins;

    bm::Ref<bm::GameObject> Arrow_follow;                     // the guidance arrow
    std::vector<bm::Ref<bm::GameObject>> Missions_GetPoints;  // start points, index = mission 0..8
    std::vector<bm::Ref<bm::GameObject>> Missions;            // mission templates, same index
    bm::Ref<bm::GameObject> misioPos;                         // where mission objects are made
    bm::Ref<bm::GameObject> Active_Mission;                   // the mission in progress, or none
    std::string redtype;                                      // reward type of the last pickup
    int Mission_number = 0;

    // Publishes `ins`; in the open world ("Category_" 0) shows every mission start point.
    // Declares the mission in progress won: the game manager's Mission_Success.
    void SuccessNow();

    void start() override;
    void onDestroy() override;
};
