#include "game/vehicles/police_Activated.h"

police_Activated* police_Activated::ins = nullptr;

void police_Activated::onEnable() {
    ins = this;
}

void police_Activated::onDestroy() {
    if (ins == this) ins = nullptr;
}
