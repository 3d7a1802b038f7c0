#pragma once
// The mission countdown on the HUD bar `Timer_br`. While `starttimer` is set it counts the
// current leg down in scaled time and shows what is left: "MM:SS" from a minute up, the
// seconds alone in red below a minute, when the ticking sound starts. At 0 it tells the live
// game manager once that the leg ran out (the missions' manager fails the mission, the open
// world's ends the side mission) and stops; stop() also ends the tick.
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
    // Stops the countdown and its tick: a mission's result ends its clock.
    static void stop();

    // The countdown's text for `seconds` left: "MM:SS" from a minute up, else the seconds in
    // red rich text ("<color=#ff0000>09</color>").
    static std::string display(float seconds);
    // Minutes and two-digit seconds, as the second display shows them.
    static std::string minutesAndSeconds(float seconds);

    void onEnable() override;
    void update() override;
    void onDestroy() override;

private:
    void setTicking(bool on);
    bool noManagerLogged_ = false;
};
