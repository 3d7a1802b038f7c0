#pragma once
// An effect that removes itself: kSeconds after each time its object becomes active, the
// object is destroyed.
#include "engine/core/Behaviour.h"

class Destroy_Cracker : public bm::Behaviour {
public:
    static constexpr float kSeconds = 1.5f;
    void onEnable() override;
    void Des();
};
