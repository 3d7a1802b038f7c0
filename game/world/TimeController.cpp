#include "game/world/TimeController.h"

TimeController* TimeController::ins = nullptr;
bool TimeController::starttimer = false;

void TimeController::onEnable() {
    ins = this;
}

void TimeController::onDestroy() {
    if (ins == this) ins = nullptr;
}
