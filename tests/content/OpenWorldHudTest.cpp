// The open world's HUD as a player meets it: the car's tachometer in place of the walk stick,
// the big map from the mini-map and back with M, and the phone's screens bringing a car.
#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "game/world/GameUI.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/VehicleComponents.h"
#include "kits/vehicles/VehicleEntry.h"
#include "tests/game/world/OpenWorldFixture.h"

using namespace bm;
using namespace bm::vehicles;

namespace {

struct OpenWorldHud : test::OpenWorldFixture {
    bool shown(const char* name) {
        GameObject* o = named(name);
        return o && o->activeInHierarchy();
    }
    void tap(const char* name) {
        engine->input().queueTap(name);
        seconds(0.05);
    }
    void key(Key k) {
        engine->input().keyEvent(k, true);
        seconds(0.05);
        engine->input().keyEvent(k, false);
        seconds(0.05);
    }
};

}  // namespace

TEST_F(OpenWorldHud, DrivingSwapsTheWalkStickForTheTachometerAndTheBigMapHidesBoth) {
    enter();
    seconds(0.2);
    ASSERT_TRUE(GameUI::ins);
    EXPECT_TRUE(shown("WalkJoystick"));
    EXPECT_TRUE(shown("miniMap"));
    EXPECT_FALSE(shown("tachometer"));

    GameObject& car = *named("ParkedCar_1");
    Vec3 at = car.transform().find("HandleTrigger")->position();
    at.y = 0.1f;
    gm().Hero_Player->transform().setPosition(at);
    seconds(0.3);
    engine->input().namedButtonEvent("GetIn", true);
    seconds(0.1);
    engine->input().namedButtonEvent("GetIn", false);
    seconds(2.0);
    ASSERT_TRUE(ControlManager::instance()->entry()->seated());
    EXPECT_TRUE(shown("tachometer"));
    EXPECT_FALSE(shown("WalkJoystick"));
    EXPECT_TRUE(shown("vehicleControl"));

    key(Key::M);
    EXPECT_TRUE(shown("bigMap"));
    EXPECT_FALSE(shown("miniMap"));
    EXPECT_FALSE(shown("tachometer"));
    EXPECT_FALSE(shown("HeroControls"));
    key(Key::M);
    EXPECT_FALSE(shown("bigMap"));
    EXPECT_TRUE(shown("miniMap"));
    EXPECT_TRUE(shown("tachometer"));
    EXPECT_TRUE(shown("HeroControls"));
    EXPECT_TRUE(shown("vehicleControl"));
}

TEST_F(OpenWorldHud, ThePhoneBringsTheChosenCarAndASecondCallReplacesIt) {
    enter();
    seconds(0.2);
    GameUI& hud = *GameUI::ins;
    auto callSaloon = [&] {
        tap("OpenMobileScreen");
        ASSERT_TRUE(shown("Screen0"));
        tap("Selectitem0");
        ASSERT_TRUE(shown("CarsList"));
        tap("Car_itemtype1");
        ASSERT_TRUE(shown("Screen2"));
        EXPECT_TRUE(shown("itemcode1"));
        // What the rewarded video's reward does.
        hud.Dial_Now();
        seconds(1.1);
    };
    callSaloon();
    EXPECT_FALSE(shown("MobilePhone"));
    Ref<GameObject> first = hud.DialerObject;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "SALOON(Clone)");
    EXPECT_TRUE(first->getComponent<VehicleComponents>()->Mobileobject);
    const Transform& hero = gm().Hero_Player->transform();
    const Vec3 ahead = first->transform().position() - hero.position();
    EXPECT_NEAR(glm::length(Vec3(ahead.x, 0.f, ahead.z)), 10.f, 1.5f);

    callSaloon();
    seconds(0.1);
    EXPECT_FALSE(first) << "the first call was taken away";
    EXPECT_TRUE(hud.DialerObject);
}

TEST_F(OpenWorldHud, TheMiniMapDrawsThePaintedCityAndItsMarkersInAFewCalls) {
    enter();
    seconds(0.2);
    const RenderFrame& frame = RenderSystem::find()->buildFrame();
    const Camera* mini = GameUI::ins->mapUI.miniMapView.get();
    const CameraView* view = nullptr;
    for (const CameraView& v : frame.views)
        if (v.camera == mini) view = &v;
    ASSERT_TRUE(view) << "the mini-map's camera draws while the HUD shows";
    EXPECT_FALSE(view->fog);
    // The city's picture, the hero's arrow and the mission markers (one instanced batch); none
    // of the city's own geometry.
    EXPECT_LE(view->opaque.size() + view->transparent.size(), 3u);
    EXPECT_EQ(frame.views.size(), 2u) << "the big map's camera is off while it is closed";
}
