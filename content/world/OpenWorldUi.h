#pragma once
// The open world's screen UI: the HUD canvas "Main_Canvas" (countdown, pause button, health,
// police bar and its offer button, reward offer buttons, the mission countdown bar; the hero's
// on-screen controls join it from the hero's builder) and, on a canvas above it, the result, pause, mission
// and time-up panels, the mission messages, the warning, the bomb panel, the rewarded-ad offer and the
// ad-loading overlay. Buttons are named after the manager's actions and call them.
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class Korvath_MyGameManager;

namespace content {

struct OpenWorldUi {
    bm::Ref<bm::GameObject> hud, timerBar;
    bm::Ref<bm::Text> timebox, adWarnTime;
    bm::Ref<bm::Image> policeBar;
    bm::Ref<bm::Slider> health;  // the hero's health, 0..100
    bm::Ref<bm::GameObject> policeOff, rewardGet, lockVehicleGet, getOutCar;
    bm::Ref<bm::GameObject> success, fail, paused, mission, timeUp, bombOff, warning, loopReward, adLoading;
    bm::Ref<bm::GameObject> startMessage, failedMessage, completeMessage;
};

OpenWorldUi buildOpenWorldUi(bm::Scene& scene, bm::Ref<Korvath_MyGameManager> manager);

}  // namespace content
