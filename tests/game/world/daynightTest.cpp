/*
 * Steps an engine through whole simulated day and night changes and checks their timing and the
 * look they give the city. The fixture keeps hold of the scene's materials and sun, so a test can
 * run to a moment and read them directly. Time moves only through until(), which counts from the
 * scene's start, so the calls in a test must go forwards. Headlight switches are collected in a
 * list that keeps their order and number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/world/CityNight.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSettings.h"
#include "game/world/daynight.h"

using namespace bm;

namespace {

// The open world's cycle with its animation and the city's look, on a sky, a wall, a lamp and
// a sun of its own. Frames are 0.02 s: one physics step each.
struct DayNightTest : testing::Test {
    std::unique_ptr<Engine> engine;
    content::CityLights lights;
    daynight* cycle = nullptr;
    std::vector<bool> headlights;

    DayNightTest() {
        Prefs::use(std::make_shared<MemoryPrefStore>());
        Log::setEcho(false);
        engine = std::make_unique<Engine>();
        installEngineSystems(*engine, {.navCacheFolder = "-"});
        engine->scenes().addToBuild("Sky", [this](Scene& scene) {
            // Set before the cycle is built: the first test expects sky1 to be this very material.
            RenderSettings::current().skybox = RenderSettings::defaultSky();
            lights.walls = {Material::make()};
            lights.bulbs = Material::make(ShaderKind::Unlit);
            lights.lampPools = Material::make(ShaderKind::Unlit);
            lights.sun = &scene.createGameObject("Sun").addComponent<Light>();
            cycle = &content::buildDayNight(scene, lights);
            cycle->getComponent<content::CityNightLook>()->headlights = [this](bool on) {
                headlights.push_back(on);
            };
        });
        engine->scenes().loadScene("Sky");
    }
    ~DayNightTest() override {
        // The engine goes first, while the list its headlights callback writes to still exists and
        // the preference store is still in use.
        engine.reset();
        Log::setEcho(true);
        Prefs::use(nullptr);
    }
    // Runs until `t` seconds after the scene started.
    void until(double t) {
        // The margin absorbs rounding in the summed clock; a sum just short of t would otherwise
        // run one frame too many.
        while (clock_ < t - 1e-6) {
            engine->frame(0.02);
            clock_ += 0.02;
        }
    }
    // The fallback of -1 lies outside 0..1, so a missing property cannot pass for full day or full
    // night.
    float transition() const { return cycle->sky1->getFloat("_CubemapTransition", -1.f); }
    float fogIntensity() const { return cycle->sky1->getFloat("_FogIntensity", -1.f); }
    bool animating() const { return cycle->daynigthz->enabled(); }

    double clock_ = 0.0;
};

}  // namespace

TEST_F(DayNightTest, DayFortySecondsThenNightAndDayEverySixtyEachChangeOverSevenSeconds) {
    until(0.02);
    ASSERT_EQ(cycle->sky1, RenderSettings::current().skybox);
    EXPECT_EQ(transition(), 0.f);
    EXPECT_EQ(fogIntensity(), 1.f);
    // Checks sit 0.1 s, five frames, either side of a start. Starts fall at 40, 100 and 160 s: the
    // sixty seconds run from start to start and include the seven of the change.
    until(39.9);
    EXPECT_FALSE(cycle->dnchk);
    EXPECT_FALSE(animating());
    EXPECT_EQ(transition(), 0.f);
    until(40.1);
    EXPECT_TRUE(cycle->dnchk);
    EXPECT_TRUE(animating());
    EXPECT_TRUE(cycle->daynigthz->isName("night"));
    until(43.5);
    EXPECT_GT(transition(), 0.2f);
    EXPECT_LT(transition(), 0.8f);
    EXPECT_FLOAT_EQ(fogIntensity(), 1.f - transition());
    until(47.1);
    EXPECT_FALSE(cycle->dnchk);
    EXPECT_FALSE(animating());
    EXPECT_FLOAT_EQ(transition(), 1.f);
    EXPECT_FLOAT_EQ(fogIntensity(), 0.f);
    until(99.9);
    EXPECT_FLOAT_EQ(transition(), 1.f) << "night holds";
    until(100.1);
    EXPECT_TRUE(cycle->daynigthz->isName("day"));
    until(107.1);
    EXPECT_FLOAT_EQ(transition(), 0.f);
    EXPECT_FLOAT_EQ(fogIntensity(), 1.f);
    until(159.9);
    EXPECT_FALSE(cycle->dnchk);
    until(160.1);
    EXPECT_TRUE(cycle->daynigthz->isName("night"));
}

TEST_F(DayNightTest, NightDarkensTheSkyLightsTheWindowsAndLampsAndSwitchesHeadlightsOnceEachWay) {
    until(1.0);
    const RenderSettings& look = RenderSettings::current();
    // A copy, because look refers to the live settings, which the night changes.
    const Vec4 dayAmbient = look.ambientLight;
    const float daySun = lights.sun->intensity;
    EXPECT_EQ(lights.walls[0]->getColor("_EmissionColor", Vec4(0.f)).x, 0.f);
    EXPECT_EQ(headlights, std::vector<bool>({false}));
    until(47.1);
    EXPECT_LT(look.ambientLight.x, dayAmbient.x * 0.5f);
    EXPECT_LT(look.skybox->getColor("_TopColor").z, 0.2f);
    EXPECT_LT(lights.sun->intensity, daySun * 0.3f);
    EXPECT_GT(lights.walls[0]->getColor("_EmissionColor", Vec4(0.f)).x, 0.8f);
    EXPECT_GT(lights.lampPools->color().w, 0.5f);
    // Comparing the whole list also fails if the same state is reported twice.
    EXPECT_EQ(headlights, std::vector<bool>({false, true}));
    until(107.1);
    EXPECT_NEAR(look.ambientLight.x, dayAmbient.x, 1e-4f);
    EXPECT_EQ(lights.lampPools->color().w, 0.f);
    EXPECT_EQ(headlights, std::vector<bool>({false, true, false}));
}
