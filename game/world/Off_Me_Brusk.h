#pragma once
// Hides its object a while after each time it becomes active: 1 s for a waypoint marker
// (`wayship`), else 3 s for an object (`obj`), else 0.6 s for a prop (`prop`), else 10 s for a
// gift (`gift`, through Gifting), else 5 s. The first flag set decides.
#include "engine/core/Behaviour.h"

class Off_Me_Brusk : public bm::Behaviour {
public:
    static constexpr float kWayshipSeconds = 1.f;
    static constexpr float kObjSeconds = 3.f;
    static constexpr float kPropSeconds = 0.6f;
    static constexpr float kGiftSeconds = 10.f;
    static constexpr float kOtherSeconds = 5.f;

    bool wayship = false;
    bool obj = false;
    bool prop = false;
    bool gift = false;

    void onEnable() override;
    void off_now();
    void Gifting();
};
