// The gameplay HUD: the tachometer's needle and gear text, the control panels by driving state,
// the big map's toggle and its limits, and the phone's call.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "game/core/SavedKeys.h"
#include "game/vehicles/AIVehicle.h"
#include "game/world/GameUI.h"
#include "kits/uiextras/MapPanZoom.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/HelicopterController.h"
#include "kits/vehicles/VehicleCamera.h"
#include "kits/vehicles/VehicleComponents.h"
#include "kits/vehicles/VehicleEntry.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/LoggedWarnings.h"

using namespace bm;
using namespace bm::vehicles;

namespace {

// Adds nothing to its base. The tests attach this type and later fetch it with
// getComponent<VehicleComponents>(), so they rely on lookup by base class.
struct PhoneCar : VehicleComponents {};

// Builds by hand the small scene the HUD needs: a hero who can enter vehicles, a control manager,
// the panels and the two map cameras. A test begins with the hero on foot and one frame already
// run, so the HUD has had its first update.
struct GameUITest : test::PhysicsFixture {
    ControlManager* manager = nullptr;
    VehicleEntry* entry = nullptr;
    GameUI* hud = nullptr;
    GameObject* hero = nullptr;

    // The HUD's fields are filled in before the closing frames(1), so the first frame already
    // finds its panels, images, texts and cameras. A new field that GameUI reads in a frame
    // belongs above that call too.
    void SetUp() override {
        ground();
        manager = &GameObject::create("ControlManager").addComponent<ControlManager>();
        hero = &object("Hero", Vec3(0.f, 0.f, -10.f));
        hero->addComponent<Rigidbody>();
        hero->addComponent<CapsuleCollider>().setCenter({0.f, 0.9f, 0.f});
        auto states = std::make_shared<AnimatorController>();
        // The phone tests read both flags back from the hero's Animator, so the controller has to
        // declare them before it is attached.
        states->addBool("Mobile_on");
        states->addBool("Call_Now");
        states->addLayer("Base");
        hero->addComponent<Animator>().setController(states);
        entry = &hero->addComponent<VehicleEntry>();
        GameObject& rig = object("PlayerCamera", Vec3(0.f, 2.f, -14.f));
        manager->playerCamera = &rig;
        GameObject& chase = object("VehicleCamera", Vec3(0.f));
        chase.addComponent<Camera>();
        manager->vehicleCamera = &chase.addComponent<VehicleCamera>();
        chase.setActive(false);

        GameObject& ui = GameObject::create("GameUI");
        hud = &ui.addComponent<GameUI>();
        hud->PlayerHero = hero;
        // Loops over the addresses of the fields so that the assignment lands in hud->panels
        // itself; looping over the values would fill copies. These objects share one name, so they
        // can't be told apart by a search by name.
        for (auto* p : {&hud->panels.tachometer, &hud->panels.miniMap, &hud->panels.vehicleControl,
                        &hud->panels.playerControl, &hud->panels.HeliCOntrols, &hud->panels.extraControl,
                        &hud->panels.Vehicleoutdoor})
            *p = &GameObject::create("panel");
        hud->panels.bigMap = &GameObject::create("bigMap");
        hud->panels.bigMap->setActive(false);
        // This child starts inactive on purpose: the panels test expects the HUD to have switched
        // it on by the end of the first frame, even though its parent is hidden.
        GameObject& first = GameObject::create("HeliFirst");
        first.transform().setParent(&hud->panels.HeliCOntrols->transform());
        first.setActive(false);
        hud->vehicleUI.tachometerNeedle = &GameObject::create("needle").addComponent<Image>();
        hud->vehicleUI.barShiftGUI = &GameObject::create("shift").addComponent<Image>();
        hud->vehicleUI.speedText = &GameObject::create("speed").addComponent<Text>();
        hud->vehicleUI.gearText = &GameObject::create("gear").addComponent<Text>();

        GameObject& plane = object("mapPlane", Vec3(0.f, -2000.f, 0.f));
        hud->mapUI.mapPlane = &plane.transform();
        auto& drag = plane.addComponent<uiextras::MapPanZoom>();
        // Starts disabled, so the big map test can see ShowBigMap(true) enable it and
        // ShowBigMap(false) disable it again.
        drag.setEnabled(false);
        // Both cameras start at x 500, z 600 with size 400, which lies inside the limits the big
        // map test checks. The clamp therefore leaves the starting view as it is, and closing the
        // map can be compared with it exactly.
        for (auto* view : {&hud->mapUI.miniMapView, &hud->mapUI.bigMapView}) {
            auto& cam = object("map", Vec3(500.f, -1990.f, 600.f)).addComponent<Camera>();
            cam.orthographic = true;
            cam.orthographicSize = 400.f;
            *view = &cam;
        }
        drag.camera = hud->mapUI.bigMapView;
        // A template and not a scene object: the mini map test looks at the icon in the scene
        // through the static GameUI::instPlayerIcon.
        hud->mapUI.playerIcon = &engine.scenes().activeScene().createTemplate("PlayerIcon");
        hud->ObjectPos = &hero->transform();
        frames(1);
    }

    // A vehicle at the origin with a seat and a door; `driver` adds the traffic driver.
    VehicleComponents& vehicle(const std::string& name, bool driver, GameObject* templateOf = nullptr) {
        // With a template given, the parts go onto that object and `name` merely decides about the
        // helicopter controller. Without one, a new object is made at the origin, so a test that
        // builds several vehicles in turn destroys the last one first.
        GameObject& root = templateOf ? *templateOf : object(name, Vec3(0.f));
        // Kinematic, so gravity and contact with the hero can't shift the vehicle while he gets
        // in.
        root.addComponent<Rigidbody>().setIsKinematic(true);
        auto& car = root.addComponent<PhoneCar>();
        GameObject& seat = object("sitPoint", Vec3(-0.4f, 0.1f, 0.f));
        seat.transform().setParent(&root.transform(), false);
        car.sitPoint = &seat.transform();
        if (driver) root.addComponent<AIVehicle>().vehicleStatus = VehicleStatus::EmptyOff;
        if (name == "Helicopter") root.addComponent<HelicopterController>();
        return car;
    }

    // Getting in takes a number of frames, so this polls for up to 300 and then asserts. A failed
    // ASSERT in a helper leaves the helper and not the calling test. The extra frame lets the HUD
    // react to the seated state before the caller reads the panels.
    void seatIn(VehicleComponents& v) {
        manager->getInto(v);
        for (int i = 0; i < 300 && entry->state() != VehicleEntry::State::Seated; ++i) frames(1);
        ASSERT_TRUE(entry->seated());
        frames(1);
    }
    // Polls in the same way for OnFoot, then runs one more frame so that the HUD has seen the
    // change.
    void standUp() {
        manager->getOut();
        for (int i = 0; i < 300 && entry->state() != VehicleEntry::State::OnFoot; ++i) frames(1);
        frames(1);
    }
    // False for an empty or destroyed reference. It reads the object's own flag, so a hidden
    // parent makes no difference.
    bool on(const Ref<GameObject>& o) const { return o && o->activeSelf(); }
};

}  // namespace

// The angle rises by 0.05 degrees per rpm from -175: 3500 gives 0 and 5300 gives 90. It is held to
// -180..90, so 5301 (90.05) stays at 90 and -200 (-185) stops at -180. NaN counts as rest, which
// keeps a bad engine value out of the needle's rotation.
TEST(GameUINeedle, SweepsFromRestToTheRedLine) {
    struct Case {
        float rpm, angle;
    };
    for (const Case& c : {Case{0.f, -175.f}, Case{3500.f, 0.f}, Case{5300.f, 90.f}, Case{5301.f, 90.f},
                          Case{9000.f, 90.f}, Case{-200.f, -180.f}, Case{NAN, -175.f}}) {
        SCOPED_TRACE(c.rpm);
        EXPECT_FLOAT_EQ(GameUI::needleAngle(c.rpm), c.angle);
    }
}

// An automatic shows N when it is almost still, whatever its gear: gear 2 at 0.5 and gear 0 at 0
// both read N, while gear 0 at 5 reads R. A manual ignores speed: the neutral flag wins, and
// otherwise gear 0 is R and gear 4 is "4" even at a standstill.
TEST(GameUIGear, TextAndColourByGearbox) {
    const Vec4 green{0.2f, 0.9f, 0.3f, 1.f}, red{0.95f, 0.2f, 0.15f, 1.f}, white{1.f};
    struct Case {
        bool automatic, neutral;
        int gear;
        float speed;
        const char* text;
        Vec4 colour;
    };
    const Case cases[] = {
        {true, false, 2, 0.5f, "N", white}, {true, false, 0, 5.f, "R", red},
        {true, false, 3, 40.f, "3", green}, {true, false, 0, 0.f, "N", white},
        {false, true, 2, 30.f, "N", white}, {false, false, 4, 0.f, "4", green},
        {false, false, 0, 0.f, "R", red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.automatic << c.neutral << " gear " << c.gear << " at " << c.speed);
        const GameUI::GearDisplay shown = GameUI::gearDisplay(c.automatic, c.neutral, c.gear, c.speed);
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.colour, c.colour);
    }
}

// Takes one HUD through on foot, a car with a traffic driver, a car without one and a helicopter.
// The states share a scene, so panels left over from the state before would show up as failures.
TEST_F(GameUITest, PanelsFollowTheDrivingState) {
    EXPECT_TRUE(on(hud->panels.playerControl));
    EXPECT_FALSE(on(hud->panels.vehicleControl));
    EXPECT_FALSE(on(hud->panels.tachometer));
    EXPECT_FALSE(on(hud->panels.HeliCOntrols));
    // The parent is hidden, but the child's own flag is on, so the child appears as soon as the
    // helicopter panel does.
    EXPECT_TRUE(hud->panels.HeliCOntrols->transform().getChild(0)->gameObject().activeSelf());

    VehicleComponents& car = vehicle("BlueCar", true);
    seatIn(car);
    auto* driver = car.getComponent<AIVehicle>();
    driver->automaticGear = true;
    driver->currentGear = 2;
    // 57.8 tells truncation from rounding: the text must read 57, not 58.
    driver->vehicleSpeed = 57.8f;
    driver->motorRPM = 3500.f;
    // Power is shown as a fraction of 100, so 50 scales the bar to 0.5 along x.
    driver->powerShift = 50.f;
    frames(1);
    EXPECT_TRUE(on(hud->panels.vehicleControl));
    EXPECT_FALSE(on(hud->panels.playerControl));
    EXPECT_TRUE(on(hud->panels.tachometer));
    EXPECT_EQ(hud->vehicleUI.speedText->text, "57");
    EXPECT_EQ(hud->vehicleUI.gearText->text, "2");
    EXPECT_EQ(hud->AIVehicleComponent.get(), driver);
    EXPECT_NEAR(hud->vehicleUI.barShiftGUI->transform().localScale().x, 0.5f, 1e-5f);
    driver->motorRPM = 0.f;
    frames(1);
    // needleAngle(0) is -175 and the rotation about z comes out as +175, so the HUD applies the
    // angle with its sign turned. deltaAngle folds the Euler reading into the half turn either
    // side of 0, so an equivalent reading such as -185 passes as well.
    EXPECT_NEAR(Mathf::deltaAngle(0.f, hud->vehicleUI.tachometerNeedle->transform().localEulerAngles().z),
                175.f, 1e-3f);
    standUp();
    EXPECT_TRUE(on(hud->panels.playerControl));
    EXPECT_FALSE(on(hud->panels.tachometer));
    EXPECT_FALSE(on(hud->panels.vehicleControl));
    EXPECT_TRUE(on(hud->panels.Vehicleoutdoor));

    // No traffic driver: the car panel without a tachometer, and no crash.
    destroy(car.gameObject());
    // Runs the HUD once after the destroy, when the AIVehicle it was showing is gone.
    frames(1);
    VehicleComponents& bare = vehicle("OldCar", false);
    seatIn(bare);
    EXPECT_TRUE(on(hud->panels.vehicleControl));
    EXPECT_FALSE(on(hud->panels.tachometer));
    standUp();
    destroy(bare.gameObject());
    frames(1);

    // The helicopter has an AIVehicle too, so the hidden tachometer below comes from its being a
    // helicopter and not from a missing driver.
    VehicleComponents& heli = vehicle("Helicopter", true);
    seatIn(heli);
    EXPECT_TRUE(on(hud->panels.HeliCOntrols));
    EXPECT_FALSE(on(hud->panels.vehicleControl));
    EXPECT_FALSE(on(hud->panels.playerControl));
    EXPECT_FALSE(on(hud->panels.tachometer));
}

// Opening hides the driving controls and enables dragging, a frame clamps the camera, and closing
// undoes it. `home` is read before opening because the loop below moves the camera away from it.
TEST_F(GameUITest, TheBigMapHidesTheControlsAndClosingRestoresThemAndTheCamera) {
    Camera& big = *hud->mapUI.bigMapView;
    const Vec3 home = big.transform().position();
    auto* drag = hud->mapUI.mapPlane->gameObject().getComponent<uiextras::MapPanZoom>();
    hud->ShowBigMap(true);
    EXPECT_TRUE(on(hud->panels.bigMap));
    EXPECT_TRUE(drag->enabled());
    for (const auto& p : {hud->panels.miniMap, hud->panels.tachometer, hud->panels.playerControl,
                          hud->panels.vehicleControl, hud->panels.extraControl})
        EXPECT_FALSE(on(p));
    // Panned and zoomed past the limits: held inside the area and the positive zoom range.
    struct Case {
        // The limits are x 400..1650, z 250..1800 and size 300..500; y is left alone. The first
        // case runs into the lower ends, the second into the upper ones, and the third lies inside
        // and must come through unchanged.
        Vec3 at;
        float size;
        Vec3 held;
        float heldSize;
    };
    const float y = home.y;
    for (const Case& c : {Case{{0.f, y, 0.f}, -400.f, {400.f, y, 250.f}, 300.f},
                          Case{{5000.f, y, 5000.f}, 900.f, {1650.f, y, 1800.f}, 500.f},
                          Case{{800.f, y, 900.f}, 350.f, {800.f, y, 900.f}, 350.f}}) {
        big.transform().setPosition(c.at);
        big.orthographicSize = c.size;
        // The clamp happens in the HUD's frame, so the position and size set above stay out of
        // range until this runs.
        frames(1);
        EXPECT_EQ(big.transform().position(), c.held);
        EXPECT_FLOAT_EQ(big.orthographicSize, c.heldSize);
    }
    // The argument is added to the size, so a negative one zooms in: the last case left 350, and
    // 350 - 20 = 330.
    hud->MapSize(-20.f);
    EXPECT_FLOAT_EQ(big.orthographicSize, 330.f);

    hud->ShowBigMap(false);
    EXPECT_FALSE(on(hud->panels.bigMap));
    EXPECT_FALSE(drag->enabled());
    EXPECT_EQ(big.transform().position(), home);
    // The tachometer is left out because closing the map shows it without regard to the driving
    // state; the frame after this sorts that out.
    for (const auto& p : {hud->panels.miniMap, hud->panels.playerControl, hud->panels.extraControl})
        EXPECT_TRUE(on(p));
    frames(1);
    EXPECT_FALSE(on(hud->panels.tachometer)) << "on foot the next frame puts the tachometer away again";
}

// The hero turns by 90 degrees and the camera by 45, so the checks can tell which of them steers
// the map and which the icon. Both follow the hero in x and z at fixed heights, the icon at -1995
// between the plane at -2000 and the camera at -1990.
TEST_F(GameUITest, TheMiniMapFollowsTheHeroAndTurnsWithTheView) {
    hero->transform().setPosition(Vec3(30.f, 0.f, 40.f));
    hero->transform().setRotation(Quaternion::euler(0.f, 90.f, 0.f));
    manager->playerCamera->transform().setRotation(Quaternion::euler(10.f, 45.f, 0.f));
    frames(1);
    ASSERT_TRUE(GameUI::instPlayerIcon);
    EXPECT_EQ(GameUI::instPlayerIcon->transform().position(), Vec3(30.f, -1995.f, 40.f));
    const Transform& mini = hud->mapUI.miniMapView->transform();
    EXPECT_EQ(mini.position(), Vec3(30.f, -1990.f, 40.f));
    // Looking straight down, with up on the map where the view looks.
    test::expectNear(mini.forward(), Vec3(0.f, -1.f, 0.f), 1e-5f);
    // A yaw of 45 degrees looks along (1, 0, 1). The camera's pitch of 10 degrees must drop out,
    // or the map would tilt.
    test::expectNear(mini.up(), glm::normalize(Vec3(1.f, 0.f, 1.f)), 1e-5f);
    // The icon points where the hero faces, +x after a yaw of 90, however the view is turned.
    test::expectNear(GameUI::instPlayerIcon->transform().up(), Vec3(1.f, 0.f, 0.f), 1e-5f);
}

// Places calls one after another in one scene. Ref is used for the called vehicles because it
// turns false when its object is destroyed, which is how the test tells a replaced car from a kept
// one.
TEST_F(GameUITest, ASecondCallReplacesTheFirstButNeverTheVehicleTheHeroSitsIn) {
    Scene& scene = engine.scenes().activeScene();
    GameObject& carTemplate = scene.createTemplate("PhoneCar");
    vehicle("PhoneCar", true, &carTemplate);
    GameObject& heliTemplate = scene.createTemplate("Helicopter");
    vehicle("Helicopter", true, &heliTemplate);
    hud->Cars = {&carTemplate};
    hud->Heli = {&heliTemplate};
    hero->transform().setPosition(Vec3(0.f));
    // Goes through the phone in the order a player would: open, category, item, dial. Helicopters
    // are picked through Car_itemtype here as well, so the category decides which list the item
    // indexes.
    auto call = [&](int category, int item) {
        hud->OpenMobileScreen();
        hud->Selectitem(category);
        hud->Car_itemtype(item);
        hud->Dial_Now();
        frames(60);  // the call arrives a second later
    };

    call(GameUI::Car, 0);
    Ref<GameObject> first = hud->DialerObject;
    ASSERT_TRUE(first);
    // The hero stands unrotated, so 10 ahead and 3 up is simply (0, 3, 10). The height lets the
    // car drop in from above the ground.
    test::expectNear(first->transform().position(), hero->transform().position() + Vec3(0.f, 3.f, 10.f),
                     1e-3f);
    EXPECT_TRUE(first->getComponent<VehicleComponents>()->Mobileobject);
    // Both flags are down again by the time the car is there, so the hero has left the phone
    // poses.
    EXPECT_FALSE(hero->getComponent<Animator>()->getBool("Mobile_on"));
    EXPECT_FALSE(hero->getComponent<Animator>()->getBool("Call_Now"));

    call(GameUI::Car, 0);
    frames(1);
    Ref<GameObject> second = hud->DialerObject;
    ASSERT_TRUE(second);
    EXPECT_FALSE(first) << "the first call is gone";

    // Seated in the called car, a new call leaves it where it is.
    seatIn(*second->getComponent<VehicleComponents>());
    call(GameUI::Helicopter, 0);
    frames(1);
    EXPECT_TRUE(second) << "the car under the hero stays";
    GameObject* heli = hud->DialerObject.get();
    ASSERT_TRUE(heli);
    EXPECT_FALSE(heli->getComponent<HelicopterController>()->enabled());
    // Twice as far ahead and higher than a car.
    const Transform& at = *hud->ObjectPos;
    // The expected place is worked out from ObjectPos after the call, because getting into the car
    // has moved the hero away from the origin.
    test::expectNear(heli->transform().position(), at.position() + at.forward() * 20.f + at.up() * 5.f,
                     1e-3f);

    // Numbers outside the lists bring nothing and say so once.
    test::LoggedWarnings logged;
    call(GameUI::Car, 7);
    call(7, 0);
    // A call that brings nothing also clears DialerObject, so the helicopter from the previous
    // call is no longer held there.
    EXPECT_EQ(hud->DialerObject.get(), nullptr);
    EXPECT_EQ(logged.count("GameUI: no vehicle 7 in phone category 0"), 1);
    EXPECT_EQ(logged.count("GameUI: no phone category 7"), 1);
}

// Screens, lists and items are selected by index. The phone starts inactive, so finding it active
// later proves that OpenMobileScreen switched it on.
TEST_F(GameUITest, ThePhoneStepsThroughItsScreensAndClosesAFifthOfASecondLater) {
    for (int i = 0; i < 3; ++i) hud->Screens.push_back(&GameObject::create("Screen"));
    for (int i = 0; i < 5; ++i) hud->allitems.push_back(&GameObject::create("list"));
    for (int i = 0; i < 4; ++i) hud->itemcode.push_back(&GameObject::create("item"));
    hud->MobilePhone = &GameObject::create("MobilePhone");
    hud->MobileScreen = &GameObject::create("MobileScreen");
    hud->MobilePhone->setActive(false);
    // Gives one digit per screen in order, so "010" means that the second screen alone is showing.
    auto shown = [&] {
        std::string s;
        for (const auto& o : hud->Screens) s += o->activeSelf() ? '1' : '0';
        return s;
    };
    hud->OpenMobileScreen();
    EXPECT_EQ(shown(), "100");
    EXPECT_TRUE(hero->getComponent<Animator>()->getBool("Mobile_on"));
    // Moves to the second screen, saves the category and shows the list with that index, with list
    // 0 off.
    hud->Selectitem(3);
    EXPECT_EQ(shown(), "010");
    EXPECT_EQ(SavedKeys::category.get(), 3);
    EXPECT_TRUE(hud->allitems[3]->activeSelf());
    EXPECT_FALSE(hud->allitems[0]->activeSelf());
    hud->Heli_itemtype(2);
    EXPECT_EQ(shown(), "001");
    EXPECT_EQ(SavedKeys::itemtype.get(), 2);
    EXPECT_TRUE(hud->itemcode[2]->activeSelf());
    hud->ThirdScreenback();
    EXPECT_EQ(shown(), "010");
    hud->SecondScreenback();
    EXPECT_EQ(shown(), "100");
    // The animator flag drops at once, while hiding the phone is left to a delayed Off_NowMobile.
    hud->Mobile_Off();
    EXPECT_FALSE(hero->getComponent<Animator>()->getBool("Mobile_on"));
    EXPECT_TRUE(hud->isInvoking(&GameUI::Off_NowMobile));
    // At 60 frames a second, 5 frames are 0.08 s and the 8 after them make 0.22 s, one reading on
    // either side of the 0.2 s delay.
    frames(5);
    EXPECT_TRUE(hud->MobilePhone->activeSelf());
    frames(8);
    EXPECT_FALSE(hud->MobilePhone->activeSelf());
    EXPECT_FALSE(hud->MobileScreen->activeSelf());
}

TEST(MapPanZoom, TheMapFollowsTheFinger) {
    // A 720-pixel screen showing 200 m: 100 pixels right moves the camera 27.8 m left.
    const Vec2 m = uiextras::MapPanZoom::dragToMetres({100.f, 50.f}, 100.f, 720.f);
    EXPECT_NEAR(m.x, -27.778f, 1e-3f);
    EXPECT_NEAR(m.y, 13.889f, 1e-3f);
    EXPECT_EQ(uiextras::MapPanZoom::dragToMetres({100.f, 50.f}, 100.f, 0.f), Vec2(0.f));
}
