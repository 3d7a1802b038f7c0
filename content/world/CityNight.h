#pragma once
// The open world's day and night: the cycle (daynight) on the scene's sky, the animation that
// drives its change, and the city following the sky: the gradient, the fog and the ambient
// light darken, the sun dims to a moon, the windows and the street lamps light up, and the
// traffic's headlights come on.
#include <functional>
#include <memory>

#include "content/world/CityBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"

class daynight;

namespace content {

// Turns the animator's "day" or "night" state into the cycle's `changingvalue`: an ease from
// day (0) to night (1) or back over the clip.
class SkyTransitionCurve : public bm::Behaviour {
public:
    bm::Ref<daynight> cycle;
    bm::Ref<bm::Animator> animator;
    void update() override;
};

// The city's look at the sky's "_CubemapTransition" (0 day, 1 night) and "_FogIntensity".
class CityNightLook : public bm::Behaviour {
public:
    std::shared_ptr<bm::Material> sky;
    CityLights lights;
    // Called with true when night falls far enough for headlights, false when day is back.
    std::function<void(bool)> headlights;

    void update() override;

private:
    float applied_ = -1.f;
    float dayFogEnd_ = -1.f;  // the scene's own, taken at the first update
    int headlightsOn_ = -1;
};

// Seconds the change's animation takes (within the cycle's kTransition, so it has ended when
// the cycle stops copying it).
inline constexpr float kSkyChangeSeconds = 6.f;

daynight& buildDayNight(bm::Scene& scene, const CityLights& lights);

}  // namespace content
