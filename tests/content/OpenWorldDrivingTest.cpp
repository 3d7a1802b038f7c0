// The hero takes a car parked in the open world, drives it and leaves it, twice, with the
// keyboard-style controls and with the touch controls.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SavedKeys.h"
#include "game/player/ThirdPersonCharacter.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/weapons.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/VehicleEntry.h"
#include "kits/weapons/Launcher.h"
#include "kits/weapons/Projectile.h"
#include "tests/game/world/OpenWorldFixture.h"

using namespace bm;
using namespace bm::vehicles;

namespace {

// Each test puts the hero at the HandleTrigger of ParkedCar_1, gets him in through input events,
// and reads the outcome from the VehicleEntry, the ControlManager and HUD objects found by name.
// Simulated time must pass between an input and its check, so the order of press, wait, release
// and assert matters. The accessors look their object up at each call, so nothing is kept from one
// enter() to the next.
struct OpenWorldDriving : test::OpenWorldFixture {
    GameObject& car() { return *named("ParkedCar_1"); }
    ControlManager& controls() { return *ControlManager::instance(); }
    VehicleEntry& entry() { return *gm().Hero_Player->getComponent<VehicleEntry>(); }
    // A missing object counts as hidden, so a mistyped name would satisfy EXPECT_FALSE. Here the
    // names expected hidden are also expected shown at another point, which catches that.
    bool shown(const char* name) {
        GameObject* o = named(name);
        return o && o->activeInHierarchy();
    }
    // Sends one edge only: the input stays held for as long as the caller runs seconds() before
    // the matching release.
    void press(ControlMode mode, bool down) {
        if (mode == ControlMode::Simple)
            engine->input().keyEvent(Key::F, down);
        else
            engine->input().namedButtonEvent("GetIn", down);
    }
};

}  // namespace

TEST_F(OpenWorldDriving, TakesAParkedCarDrivesItAndLeavesItTwice) {
    for (const ControlMode mode : {ControlMode::Simple, ControlMode::Touch}) {
        SCOPED_TRACE(static_cast<int>(mode));
        enter();
        seconds(0.2);
        controls().controlMode = mode;
        EXPECT_EQ(SavedKeys::Gunz.get(), 0);
        EXPECT_FALSE(shown("GetInButton"));
        // The second round starts from wherever the car was left, so the door's position is read
        // again. It also fails if getting out left something behind that blocks getting in.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            // Beside the driver's door.
            Vec3 at = car().transform().find("HandleTrigger")->position();
            // Only x and z come from the handle; its height would start him in the air.
            at.y = 0.1f;
            gm().Hero_Player->transform().setPosition(at);
            seconds(0.3);
            ASSERT_TRUE(shown("GetInButton"));
            press(mode, true);
            seconds(0.1);
            if (mode == ControlMode::Touch) press(mode, false);
            seconds(2.0);
            // In Simple mode this is the only release of F, and it has to come before the F press
            // that gets him out. In Touch mode the button was already let go after 0.1 s.
            press(mode, false);
            ASSERT_TRUE(entry().seated());
            EXPECT_EQ(entry().vehicle(), car().getComponent<VehicleComponents>());
            EXPECT_TRUE(controls().driving);
            EXPECT_EQ(SavedKeys::Gunz.get(), 1) << "the seated weapon";
            EXPECT_TRUE(shown("VehicleCamera"));
            EXPECT_FALSE(gm().playercamera->activeSelf());
            EXPECT_TRUE(shown("SeatedControls"));
            EXPECT_TRUE(shown("GetOutCarBtn"));

            // A copy, so it keeps the starting point while the car moves.
            const Vec3 start = car().transform().position();
            engine->input().namedAxis("Vertical", 1.f);
            seconds(2.0);
            engine->input().namedAxis("Vertical", 0.f);
            EXPECT_GT(Vector3::distance(start, car().transform().position()), 5.f) << "it drives";
            // After a drive of more than 5 m, a gap under 0.05 m means he moves with the seat and
            // was not merely placed there once.
            EXPECT_LT(Vector3::distance(gm().Hero_Player->transform().position(),
                                        car().transform().find("sitPoint")->position()),
                      0.05f)
                << "he rides in the seat";
            seconds(3.0);  // rolls to a stop

            // F serves both ways in Simple mode, while Touch has a separate GetOut button, so
            // press() can't be used for leaving.
            if (mode == ControlMode::Simple) {
                engine->input().keyEvent(Key::F, true);
                seconds(0.05);
                engine->input().keyEvent(Key::F, false);
            } else {
                engine->input().namedButtonEvent("GetOut", true);
                seconds(0.05);
                engine->input().namedButtonEvent("GetOut", false);
            }
            seconds(2.0);
            EXPECT_EQ(entry().state(), VehicleEntry::State::OnFoot);
            EXPECT_FALSE(controls().driving);
            EXPECT_EQ(SavedKeys::Gunz.get(), 0);
            EXPECT_TRUE(gm().playercamera->activeSelf());
            EXPECT_FALSE(shown("VehicleCamera"));
            EXPECT_FALSE(shown("SeatedControls"));
            EXPECT_TRUE(gm().Hero_Player->getComponent<ThirdPersonCharacter>()->enabled());
            seconds(0.5);
        }
    }
}

TEST_F(OpenWorldDriving, TheSeatedMissileFiresFromItsOwnButtonWhateverTheOnFootButtonsShow) {
    enter();
    seconds(0.2);
    controls().controlMode = ControlMode::Touch;
    Vec3 at = car().transform().find("HandleTrigger")->position();
    at.y = 0.1f;
    gm().Hero_Player->transform().setPosition(at);
    seconds(0.3);
    press(ControlMode::Touch, true);
    seconds(0.1);
    press(ControlMode::Touch, false);
    seconds(2.0);
    ASSERT_TRUE(entry().seated());
    ASSERT_TRUE(shown("VehicleFire"));
    // Whatever the driving HUD does with the hero's on-foot buttons: here they are all hidden.
    auto* buttons = gm().Hero_Player->getComponent<weapons>();
    ASSERT_NE(buttons, nullptr);
    // Done after he is seated, so that getting in can't show them again. Empty slots in the list
    // are skipped.
    for (auto& b : buttons->firebuttons)
        if (b) b->setActive(false);
    auto* w = WeaponController::ins.get();
    ASSERT_NE(w, nullptr);
    // The lookup takes the constant plus one, here and for the gun below; the bare constant would
    // ask for another index.
    const weaponkit::Launcher* missile =
        weaponkit::launcherAt(w->WeaponLists, WeaponController::kVehicleMissile + 1);
    ASSERT_NE(missile, nullptr);
    // The counter is cumulative, so the test compares the difference: 3 before and 5 after makes
    // 2.
    const int before = missile->shotsFired();
    engine->input().keyEvent(Key::G, true);
    // Held long enough for a repeat: a single shot per press would fail the check for two.
    seconds(1.2);
    engine->input().keyEvent(Key::G, false);
    seconds(0.1);
    EXPECT_GE(missile->shotsFired() - before, 2) << "the gun's key fires the seated missile";
    EXPECT_EQ(weaponkit::launcherAt(w->WeaponLists, WeaponController::kGun + 1)->shotsFired(), 0);
}

TEST_F(OpenWorldDriving, TheSeatedMissileFliesAheadOfTheCarWhereTheReticleShows) {
    enter();
    seconds(0.2);
    Vec3 at = car().transform().find("HandleTrigger")->position();
    at.y = 0.1f;
    gm().Hero_Player->transform().setPosition(at);
    seconds(0.3);
    press(ControlMode::Simple, true);
    seconds(2.0);
    press(ControlMode::Simple, false);
    ASSERT_TRUE(entry().seated());
    // The car turns away from where the hero's own camera was left when he got in.
    car().transform().setRotation(car().transform().rotation() * Quaternion::euler(0.f, 90.f, 0.f));
    seconds(0.5);
    // Taken after the turn has settled, so it is the heading the missiles are fired along.
    const Vec3 ahead = car().transform().forward();
    engine->input().keyEvent(Key::G, true);
    int seen = 0;
    // Forty steps of 1/60 s, about 0.67 s, looked at one by one so a short flight is not missed.
    for (int frame = 0; frame < 40; ++frame) {
        seconds(1.0 / 60.0);
        for (auto* shot : findObjectsOfType<weaponkit::Projectile>()) {
            if (!shot->flying() || shot->gameObject().name() != "CarMissile(Clone)") continue;
            // Counts sightings, not missiles: one missile in flight for ten frames adds ten. Above
            // zero proves that the direction check ran at all.
            ++seen;
            // 0.8 allows about 37 degrees off the car's heading. A shot along the heading from
            // before the quarter turn would give about 0.
            EXPECT_GT(glm::dot(glm::normalize(shot->velocity()), ahead), 0.8f)
                << "a missile flies off sideways";
        }
    }
    engine->input().keyEvent(Key::G, false);
    EXPECT_GT(seen, 0);
    // The reticle shows where the missiles go: on the line ahead of the car, not on the car.
    GameObject* reticle = named("localcrosshair");
    ASSERT_NE(reticle, nullptr);
    if (reticle->activeInHierarchy()) {
        Camera* view = Camera::main();
        ASSERT_NE(view, nullptr);
        // A point 60 m ahead of the seated hero, projected to the screen; the reticle's centre
        // must lie within 40 pixels of it, depth dropped.
        const Vec3 far = view->worldToScreenPoint(gm().Hero_Player->transform().position() + ahead * 60.f);
        const Vec2 placed = reticle->getComponent<RectTransform>()->screenRect().center();
        EXPECT_LT(glm::length(Vec2(far) - placed), 40.f);
    }
}
