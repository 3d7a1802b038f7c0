#pragma once
// The hero's fight controls: a press of "combo" is the attack command and a press of
// "Counter" the counter command of his CombatScript (the on-screen buttons, keys and pad
// buttons of both come from the controls' bindings).
#include "engine/core/Behaviour.h"

class CombatControls : public bm::Behaviour {
public:
    void update() override;
};
