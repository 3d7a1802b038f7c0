/*
 * Builds the day and night cycle and makes the city's lighting follow it. SkyTransitionCurve turns
 * the progress of the animator's current state into the cycle's changingvalue. CityNightLook works
 * from the other end: it reads the transition from the sky material and blends the gradient, fog,
 * sun and lamps between the two looks. The cycle and the look share one sky material, so the
 * scene's skybox must be set before buildDayNight runs.
 */
#include "content/world/CityNight.h"

#include <algorithm>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/RenderSettings.h"
#include "game/world/daynight.h"
#include "kits/vehicles/ControlManager.h"

namespace content {

using namespace bm;

namespace {

struct Look {
    Vec4 top, horizon, bottom, fog, ambient, sunColour;
    float sun;
};
const Look kDay{{0.25f, 0.47f, 0.82f, 1.f},
                {0.72f, 0.80f, 0.88f, 1.f},
                {0.55f, 0.58f, 0.56f, 1.f},
                {0.72f, 0.80f, 0.88f, 1.f},
                {0.48f, 0.50f, 0.56f, 1.f},
                {1.f, 0.956f, 0.839f, 1.f},
                1.05f};
const Look kNight{{0.01f, 0.02f, 0.07f, 1.f},
                  {0.08f, 0.10f, 0.20f, 1.f},
                  {0.03f, 0.03f, 0.05f, 1.f},
                  {0.05f, 0.06f, 0.11f, 1.f},
                  {0.10f, 0.11f, 0.17f, 1.f},
                  {0.55f, 0.65f, 1.f, 1.f},
                  0.16f};
const Vec4 kWindowLight{1.f, 0.82f, 0.52f, 1.f};
const Vec4 kBulbOff{0.62f, 0.60f, 0.55f, 1.f};
const Vec4 kBulbOn{1.f, 0.93f, 0.7f, 1.f};
constexpr float kPoolAlpha = 0.75f;
// Headlights come on a little before the sky is fully dark, and go off as late.
constexpr float kHeadlightsAt = 0.4f;
// The fog closes in by night.
constexpr float kNightFogReach = 0.6f;

Vec4 mix(Vec4 a, Vec4 b, float t) {
    return a + (b - a) * t;
}

// The clip is given a length but no motion. It serves as a timer whose normalized time
// SkyTransitionCurve reads.
std::shared_ptr<AnimationClip> change(const char* name) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->duration = kSkyChangeSeconds;
    clip->loop = false;
    return clip;
}

}  // namespace

void SkyTransitionCurve::update() {
    daynight* c = cycle.get();
    Animator* a = animator.get();
    if (!c || !a || !a->isActiveAndEnabled()) return;
    const float t = Mathf::clamp01(a->normalizedTime());
    // Smoothstep, which starts and ends at zero speed. After 1.5 of the 6 seconds t is 0.25 and
    // eased is 0.156, so "night" writes 0.156 and "day" writes 0.844.
    const float eased = t * t * (3.f - 2.f * t);
    if (a->isName("night")) c->changingvalue = eased;
    if (a->isName("day")) c->changingvalue = 1.f - eased;
}

void CityNightLook::update() {
    if (!sky) return;
    const float night = Mathf::clamp01(sky->getFloat("_CubemapTransition", 0.f));
    const float fog = Mathf::clamp01(sky->getFloat("_FogIntensity", 1.f));
    // The materials are touched only when the transition has moved. The stored value starts at -1,
    // which a clamped value can't equal, so the first update gets through.
    if (night == applied_) return;
    applied_ = night;
    RenderSettings& look = RenderSettings::current();
    if (look.skybox) {
        look.skybox->setColor("_TopColor", mix(kDay.top, kNight.top, night));
        look.skybox->setColor("_HorizonColor", mix(kDay.horizon, kNight.horizon, night));
        look.skybox->setColor("_BottomColor", mix(kDay.bottom, kNight.bottom, night));
    }
    look.fogColor = mix(kDay.fog, kNight.fog, night);
    look.ambientLight = mix(kDay.ambient, kNight.ambient, night);
    // Taken once, before the distance is first changed. Reading it again later would shorten a
    // distance that is already shortened.
    if (dayFogEnd_ < 0.f) dayFogEnd_ = look.fogEndDistance;
    // A fog intensity of 1 keeps the full distance and 0 leaves 60% of it: with 500 m by day, 0.5
    // gives 400 m.
    look.fogEndDistance = dayFogEnd_ * (kNightFogReach + (1.f - kNightFogReach) * fog);
    if (lights.sun) {
        lights.sun->intensity = kDay.sun + (kNight.sun - kDay.sun) * night;
        lights.sun->color = mix(kDay.sunColour, kNight.sunColour, night);
    }
    for (const auto& wall : lights.walls) wall->setColor("_EmissionColor", kWindowLight * night);
    if (lights.bulbs) lights.bulbs->setColor(mix(kBulbOff, kBulbOn, night));
    if (lights.lampPools) lights.lampPools->setColor({1.f, 0.85f, 0.55f, kPoolAlpha * night});
    // The stored state starts at -1, neither on nor off, so the first update that gets this far
    // reports even "off". After that the callback runs only when the threshold is crossed.
    const int on = night >= kHeadlightsAt ? 1 : 0;
    if (on != headlightsOn_) {
        headlightsOn_ = on;
        if (headlights) headlights(on == 1);
    }
}

daynight& buildDayNight(Scene& scene, const CityLights& lights) {
    // Built on the first call and shared by later ones, since it holds no state of a particular
    // scene.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>("DayNight");
        c->addState("day", change("day"));
        c->addState("night", change("night"));
        return std::shared_ptr<const AnimatorController>(c);
    }();
    GameObject& o = scene.createGameObject("daynight");
    auto& animator = o.addComponent<Animator>();
    animator.setController(controller);
    animator.applyRootMotion = false;
    // While the animator is disabled SkyTransitionCurve returns early, so changingvalue is left
    // alone until something enables it.
    animator.setEnabled(false);
    auto& cycle = o.addComponent<daynight>();
    cycle.sky1 = RenderSettings::current().skybox;
    cycle.daynigthz = &animator;
    auto& curve = o.addComponent<SkyTransitionCurve>();
    curve.cycle = &cycle;
    curve.animator = &animator;
    auto& look = o.addComponent<CityNightLook>();
    look.sky = cycle.sky1;
    look.lights = lights;
    look.headlights = [](bool on) {
        // The manager is looked up at each call, so it need not exist yet when the cycle is built.
        if (auto* vehicles = vehicles::ControlManager::instance()) vehicles->headlights = on;
    };
    return cycle;
}

}  // namespace content
