#pragma once
// The training yard's punch, on the hero: each press of "Punch" plays the hero's punch and
// deals `damage` to the nearest thing with health within `reach` metres of him (his own health
// aside). It stands in for the fight's combo, which replaces it.
#include "engine/core/Behaviour.h"

namespace content {

class TrainingPunch : public bm::Behaviour {
public:
    int damage = 30;
    float reach = 2.f;  // metres, measured on the ground plane to the target's origin

    void update() override;
};

}  // namespace content
