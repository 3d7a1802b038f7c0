// The open world's HUD as a player meets it: the car's tachometer in place of the walk stick,
// the big map from the mini-map and back with M, and the phone's screens bringing a car.
#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/world/GameUI.h"
#include "kits/touch/TouchButton.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/VehicleComponents.h"
#include "kits/vehicles/VehicleEntry.h"
#include "tests/game/world/OpenWorldFixture.h"

using namespace bm;
using namespace bm::vehicles;

namespace {

// The tests work the HUD through queued taps, keys and named buttons, let simulated time pass,
// then look at which named objects are active in the hierarchy. Two of them first seat the hero in
// ParkedCar_1, because the driving HUD shows only then. The others follow the phone's screens to a
// called car and inspect the render frame for the mini-map's view. The last one also measures the
// controls' screen rectangles at two screen sizes.
struct OpenWorldHud : test::OpenWorldFixture {
    bool shown(const char* name) {
        GameObject* o = named(name);
        return o && o->activeInHierarchy();
    }
    // The tap is only queued, so the short run is what delivers it; a check made before that would
    // still see the old screen.
    void tap(const char* name) {
        engine->input().queueTap(name);
        seconds(0.05);
    }
    // Does not check that he got in: callers assert seated() before they rely on it.
    void getIntoTheParkedCar() {
        GameObject& car = *named("ParkedCar_1");
        Vec3 at = car.transform().find("HandleTrigger")->position();
        at.y = 0.1f;
        gm().Hero_Player->transform().setPosition(at);
        seconds(0.3);
        engine->input().namedButtonEvent("GetIn", true);
        seconds(0.1);
        engine->input().namedButtonEvent("GetIn", false);
        seconds(2.0);
    }
    // Time passes after the release as well as after the press, so two calls in a row count as two
    // separate presses.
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

    getIntoTheParkedCar();
    ASSERT_TRUE(ControlManager::instance()->entry()->seated());
    EXPECT_TRUE(shown("tachometer"));
    EXPECT_FALSE(shown("WalkJoystick"));
    EXPECT_TRUE(shown("vehicleControl"));

    key(Key::M);
    EXPECT_TRUE(shown("bigMap"));
    EXPECT_FALSE(shown("miniMap"));
    EXPECT_FALSE(shown("tachometer"));
    EXPECT_FALSE(shown("HeroControls"));
    // The same key closes the map. He is still seated, so the tachometer and the vehicle's panel
    // must return with the rest.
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
    // A failed ASSERT in here leaves the lambda only; the test body goes on after the call.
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
    // Held as a Ref rather than a raw pointer, so it can be tested after the car is destroyed: it
    // then turns false.
    Ref<GameObject> first = hud.DialerObject;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "SALOON(Clone)");
    EXPECT_TRUE(first->getComponent<VehicleComponents>()->Mobileobject);
    const Transform& hero = gm().Hero_Player->transform();
    const Vec3 ahead = first->transform().position() - hero.position();
    // Height is left out, so a slope or the car's ride height doesn't count. Anything from 8.5 to
    // 11.5 m passes.
    EXPECT_NEAR(glm::length(Vec3(ahead.x, 0.f, ahead.z)), 10.f, 1.5f);

    callSaloon();
    // Gives the replaced car time to go before the old Ref is tested. The new DialerObject is
    // checked too, since clearing the first car alone would not be a replacement.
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
    // Finds the mini-map's view by its camera; the pointer stays null when that camera drew
    // nothing this frame.
    for (const CameraView& v : frame.views)
        if (v.camera == mini) view = &v;
    ASSERT_TRUE(view) << "the mini-map's camera draws while the HUD shows";
    EXPECT_FALSE(view->fog);
    // The city's picture, the hero's arrow and the mission markers (one instanced batch); none
    // of the city's own geometry.
    EXPECT_LE(view->opaque.size() + view->transparent.size(), 3u);
    EXPECT_EQ(frame.views.size(), 2u) << "the big map's camera is off while it is closed";
}

TEST_F(OpenWorldHud, SeatedOnlyTheVehiclesControlsShowEachOnScreenClearOfOneAnotherAndTheTachometer) {
    enter();
    seconds(0.2);
    getIntoTheParkedCar();
    ASSERT_TRUE(ControlManager::instance()->entry()->seated());
    GameObject* canvas = named("HeroControls");
    ASSERT_NE(canvas, nullptr);
    // Treats controls as circles as wide as their rectangles, with half a pixel of slack. Widths
    // of 100 and 80 give a limit of 89.5: centres 90 apart are clear, 89 apart overlap.
    auto discsOverlap = [](const UiRect& a, const UiRect& b) {
        const Vec2 ca{a.x + 0.5f * a.width, a.y + 0.5f * a.height},
            cb{b.x + 0.5f * b.width, b.y + 0.5f * b.height};
        return glm::length(ca - cb) < 0.5f * (a.width + b.width) - 0.5f;
    };
    // Strict comparisons, so boxes that merely share an edge are clear: one ending at x 100 and
    // one starting there do not overlap.
    auto boxesOverlap = [](const UiRect& a, const UiRect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    struct Screen {
        const char* name;
        Vec2 pixels;
        float dpi;
    };
    // The two differ in shape and density as well as size, so a layout that scales by only one of
    // these can fail on the other screen.
    const Screen screens[] = {{"desktop window", {1280.f, 720.f}, 96.f}, {"phone", {2340.f, 1080.f}, 400.f}};
    // The car's panel, then the helicopter's in its place (the same seated set around it).
    for (const char* vehiclePanel : {"vehicleControl", "HeliCOntrols"}) {
        SCOPED_TRACE(vehiclePanel);
        // Compared as std::string, since == on two char pointers would compare addresses. The
        // helicopter comes second because GameUI stays disabled from here to the end of the test;
        // with it running, it could switch the panels back.
        if (std::string(vehiclePanel) == "HeliCOntrols") {
            // Shown as the helicopter shows it; the panel switching itself is GameUI's test.
            GameUI::ins->setEnabled(false);
            named("vehicleControl")->setActive(false);
            named("HeliCOntrols")->setActive(true);
        }
        for (const Screen& s : screens) {
            SCOPED_TRACE(s.name);
            // Size and density are set together, then a short run lets the layout follow before
            // any rectangle is read.
            engine->input().setScreenSize(s.pixels);
            engine->input().setScreenDpi(s.dpi);
            seconds(0.05);
            std::vector<std::pair<std::string, UiRect>> shownControls;
            // Inactive objects are left out by the false argument, and disabled buttons by the
            // check below, so the list holds what a player could press.
            for (auto* b : canvas->getComponentsInChildren<touch::TouchButton>(false))
                if (b->isActiveAndEnabled())
                    shownControls.emplace_back(b->gameObject().name(),
                                               b->getComponent<RectTransform>()->screenRect());
            std::vector<std::string> names;
            for (const auto& [name, rect] : shownControls) names.push_back(name);
            // The seated set and the vehicle's own, and nothing of the hero on foot.
            for (const char* expected : {"SteerLeft", "SteerRight", "Accelerate", "Reverse", "VehicleFire",
                                         "LookBack", "GetOutCarBtn"})
                EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
            EXPECT_EQ(std::find(names.begin(), names.end(), "Jump"), names.end());
            EXPECT_EQ(std::find(names.begin(), names.end(), "Punch"), names.end());
            EXPECT_EQ(std::find(names.begin(), names.end(), "Sprint"), names.end());
            // The one control that tells the two panels apart in this check.
            const char* own = std::string(vehiclePanel) == "HeliCOntrols" ? "Ascend" : "Handbrake";
            EXPECT_NE(std::find(names.begin(), names.end(), own), names.end()) << own;
            // Read whether or not the dial is up; the overlap check below uses it only while the
            // tachometer is shown.
            const UiRect dial = named("tachometer")->getComponent<RectTransform>()->screenRect();
            for (size_t i = 0; i < shownControls.size(); ++i) {
                const auto& [name, a] = shownControls[i];
                EXPECT_GE(a.x, 0.f) << name;
                EXPECT_GE(a.y, 0.f) << name;
                // Half a pixel of rounding is allowed at the right and bottom: on the 1280 wide
                // screen an edge at 1280.4 passes, one at 1281 fails.
                EXPECT_LE(a.x + a.width, s.pixels.x + 0.5f) << name;
                EXPECT_LE(a.y + a.height, s.pixels.y + 0.5f) << name;
                if (shown("tachometer")) {
                    EXPECT_FALSE(boxesOverlap(a, dial)) << name << " covers the tachometer";
                }
                // Starting at i + 1 compares each pair once and never a control with itself.
                for (size_t j = i + 1; j < shownControls.size(); ++j)
                    EXPECT_FALSE(discsOverlap(a, shownControls[j].second))
                        << name << " and " << shownControls[j].first;
            }
            // Steering under the left thumb, the gas under the right.
            auto at = [&](const char* n) {
                for (const auto& [name, rect] : shownControls)
                    if (name == n) return rect;
                return UiRect{};
            };
            // The limits scale with the screen. At 1280 by 720, SteerRight must start left of x
            // 512, and Accelerate beyond x 960 and y 432.
            EXPECT_LT(at("SteerRight").x, s.pixels.x * 0.4f);
            EXPECT_GT(at("Accelerate").x, s.pixels.x * 0.75f);
            EXPECT_GT(at("Accelerate").y, s.pixels.y * 0.6f);
        }
    }
}
