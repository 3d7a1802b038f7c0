#pragma once
// The bomb mission's ending: once the bomb's volume has been reached (it deactivates itself)
// and the player has closed the "bomb defused" panel, the mission is won. Until then the
// countdown runs on, so a bomb reached too late still goes off as a failure.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace content {

class BombDefusal : public bm::Behaviour {
public:
    bm::Ref<bm::GameObject> bomb;  // the "Bomb_defuse" volume

    void update() override;

private:
    bool reached_ = false;
    bool done_ = false;
};

}  // namespace content
