#pragma once
// The mission countdown on the HUD bar `Timer_br`. For now it holds what the game managers
// set and read: the static `starttimer` flag and the ticking-sound object `timer`. Still
// missing: counting a leg down, the minute and second display and the time-out call; they
// come with the mission triggers.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

class TimeController : public bm::Behaviour {
public:
    static TimeController* ins;
    static bool starttimer;  // the countdown runs

    float timeToCompleteLevel = 0.f;  // seconds left in the current leg
    bm::Ref<bm::Text> timeTM;
    float timetaken = 0.f;
    bm::Ref<bm::Text> timetakentext;
    bm::Ref<bm::GameObject> timer;  // carries the ticking sound

    // Starts the countdown of the leg set in timeToCompleteLevel.
    void Set_Time() { starttimer = true; }

    void onEnable() override;
    void onDestroy() override;
};
