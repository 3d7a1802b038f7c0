#pragma once
// An effect that removes itself: kSeconds after each time its object becomes active, the
// object is destroyed.
#include "engine/core/Behaviour.h"

class Destroyme : public bm::Behaviour {
public:
    static constexpr float kSeconds = 6.f;
    void onEnable() override;
    void Desme();
};
