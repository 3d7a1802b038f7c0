#pragma once
// The sky's day and night. The sky stays in day for kFirstNight seconds after the scene
// starts, then turns to night and back every kHalfDay seconds; each change is animated by
// `daynigthz` (its state "night" or "day") over its first kTransition seconds, during which
// the animation drives `changingvalue` from 0 (day) to 1 (night) or back, and every physics
// step copies it onto the sky: "_CubemapTransition" = changingvalue, "_FogIntensity" = fog -
// changingvalue. The city's lights follow the sky's values.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

class daynight : public bm::Behaviour {
public:
    static constexpr float kFirstNight = 40.f;  // s after the start
    static constexpr float kHalfDay = 60.f;     // s between changes
    static constexpr float kTransition = 7.f;   // s the animation runs

    std::shared_ptr<bm::Material> sky1;
    float changingvalue = 0.f;  // driven by the day-night animation
    float fog = 1.f;
    bm::Ref<bm::Animator> daynigthz;  // states "day" and "night"
    bool dnchk = false;               // a change is running

    void start() override;
    void fixedUpdate() override;

    void night();
    void day();
    void animoff();

private:
    void change(const char* state);
};
