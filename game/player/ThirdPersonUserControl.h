#pragma once
// The hero's input. For now it carries the ground flags that the game manager's police hook
// reads. Still missing: reading the touch controls, the move vector, the sprint, the double
// jump and rope swing, the buttons and slow motion in the air (which set these flags); they
// come with the hero's input.
#include "engine/core/Behaviour.h"

class ThirdPersonUserControl : public bm::Behaviour {
public:
    bool groundnow = false;   // on the ground with the jump button up
    bool groundnow1 = false;  // airborne since the last landing
};
