#pragma once
// The receiver of the hero's animation events, on the hero next to his character and his
// button data: the swing clip throws the rope, the heavy punch's impact leaves a burst where he
// stands and, a second later, ends the punch's camera punch-in.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Rping_Event : public bm::Behaviour {
public:
    static constexpr float kCamfieldDelay = 1.f;  // scaled seconds after the impact

    bm::Ref<bm::GameObject> Punch_parts;  // the impact's effect, copied at each punch (optional)

    Rping_Event();

    // "Rope_Throw" of the swing clip: the rope shows and the character knows it is out.
    void Rope_Throw();
    // "Jump_Punch" at the heavy punch's impact.
    void Jump_Punch();
    // The end of the punch-in: the view back at rest and the buttons the punch hid shown again
    // as they were before it. The character's own end of the punch may have done it already;
    // then nothing is left to do (so a jump or a vehicle since keeps its own buttons).
    void Camfield();
};
