// A passenger mission in the open world: the mission car is made and the hero put in it, the
// passenger gets in and out on her timings, the mission is won once and the car goes only
// once the hero is out; and the step before a mission's success.
#include <gtest/gtest.h>

#include "content/vehicles/VehicleModels.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/player/playercontroller.h"
#include "game/vehicles/CarComponents.h"
#include "game/vehicles/Korvath_LevelManager.h"
#include "game/world/TimeController.h"
#include "game/world/Trigger_Functions.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/VehicleEntry.h"
#include "tests/game/world/OpenWorldFixture.h"

using namespace bm;
using namespace bm::vehicles;

namespace {

// Turns the win into a number: it counts how often the object it sits on is enabled, so a test can
// tell none, one and two wins apart.
struct Counter : Behaviour {
    int shown = 0;
    void onEnable() override { ++shown; }
};

struct LevelManagerTest : test::OpenWorldFixture {
    Korvath_LevelManager* level = nullptr;
    Counter* successes = nullptr;

    void SetUp() override {
        OpenWorldFixture::SetUp();
        enter();
        seconds(0.2);
        Scene& scene = SceneManager::active();
        GameObject& mission = scene.createGameObject("Mission");
        level = &mission.addComponent<Korvath_LevelManager>();
        // Two legs, with destinations at x = 30 and x = 60. Both start hidden so that a test can
        // see which step of the mission turns one on.
        for (int i = 0; i < 2; ++i) {
            GameObject& t = scene.createGameObject("Target" + std::to_string(i));
            t.transform().setPosition(Vec3(30.f * static_cast<float>(i + 1), 0.f, 0.f));
            t.setActive(false);
            level->target.emplace_back(&t.transform());
        }
        level->Times = 45;
        level->Before_Succ = &scene.createGameObject("Before_Succ");
        level->Before_Succ->setActive(false);
        GameObject& girl = scene.createGameObject("pessenger_girl");
        // The passenger starts under the mission object; the riding test expects her under the car
        // during the ride and back here after it.
        girl.transform().setParent(&mission.transform(), true);
        GameObject& hands = scene.createGameObject("Hands");
        // The nesting of passenger, Hands and Pizza matters: the pizza test finds the box by
        // taking the first child twice.
        hands.transform().setParent(&girl.transform(), false);
        GameObject& pizza = scene.createGameObject("Pizza");
        pizza.transform().setParent(&hands.transform(), false);
        pizza.setActive(false);
        level->pessenger_girl = &girl;
        // Built as a template, not as a car to drive; the tests look at ActiveCar, which is set
        // once pick_car has run.
        level->Pessenger_Car =
            &content::buildVehicle(scene, content::VehicleModel::Taxi, "PassengerCar", {.asTemplate = true});
        GameObject& spawn = scene.createGameObject("Car_SpawnPos");
        spawn.transform().setPosition(gm().Hero_Player->transform().position() + Vec3(4.f, 0.f, 0.f));
        level->Car_SpawnPos = &spawn.transform();
        successes = &gm().Complete_Mission_msg->addComponent<Counter>();
        seconds(0.05);
    }
    VehicleEntry& entry() { return *gm().Hero_Player->getComponent<VehicleEntry>(); }
    bool hudShown() { return gm().Main_Canvas->getComponent<Canvas>()->enabled(); }
    // Measures the yaw as a signed turn from zero: an Euler angle of 315 degrees reads as -45,
    // which the test can compare directly.
    float doorYaw() {
        return Mathf::deltaAngle(
            0.f, level->ActiveCar->getComponent<CarComponents>()->door1->localEulerAngles().y);
    }
};

}  // namespace

TEST_F(LevelManagerTest, PassengerRidesOnHerTimingsAndTheCarGoesOnlyOnceTheHeroIsOut) {
    level->Mission_Start();
    EXPECT_TRUE(level->target[0]->gameObject().activeSelf());
    EXPECT_EQ(TimeController::ins->timeToCompleteLevel, 45.f);
    level->pick_car();
    ASSERT_TRUE(level->ActiveCar);
    EXPECT_FALSE(gm().GetOutCarBtn->activeSelf()) << "the mission car may not be left";
    seconds(2.0);
    ASSERT_TRUE(entry().seated());
    EXPECT_EQ(&entry().vehicle()->gameObject(), level->ActiveCar.get());

    // Set far from 45 so that the later check can tell a restarted timer from one that went on
    // counting.
    TimeController::ins->timeToCompleteLevel = 3.f;  // the first leg nearly out
    level->Get_In_Pessenger();
    EXPECT_FALSE(hudShown());
    // The waits add up from the call: 0.95 s is just before the door opens, 1.05 s just after,
    // 2.70 s just before the second leg and 2.85 s just after.
    seconds(0.95);
    EXPECT_NEAR(doorYaw(), 0.f, 0.5f);
    seconds(0.1);
    EXPECT_NEAR(doorYaw(), -45.f, 0.5f) << "the door snaps open after 1 s";
    seconds(1.65);
    EXPECT_FALSE(level->target[1]->gameObject().activeSelf()) << "the second leg waits 2.8 s";
    seconds(0.15);
    EXPECT_NEAR(doorYaw(), 0.f, 0.5f);
    EXPECT_TRUE(level->target[1]->gameObject().activeSelf());
    // The tolerance covers the 0.05 s that the restarted timer has already run.
    EXPECT_NEAR(TimeController::ins->timeToCompleteLevel, 45.f, 0.1f) << "the timer restarted";
    EXPECT_TRUE(TimeController::starttimer);
    EXPECT_TRUE(hudShown());
    EXPECT_EQ(level->pessenger_girl->transform().parent(), &level->ActiveCar->transform());
    EXPECT_EQ(gm().Hero_Player->getComponent<Trigger_Functions>()
                  ->Arrow_follow->getComponent<playercontroller>()
                  ->target,
              level->target[1].get());

    // Getting out takes the hero longer than the car's 2 s: the car waits for him.
    entry().doorSeconds = 1.5f;
    level->Get_out_Pessenger();
    seconds(2.7);
    EXPECT_EQ(successes->shown, 0);
    seconds(0.15);
    EXPECT_EQ(successes->shown, 1) << "won once, as she steps out";
    EXPECT_EQ(level->pessenger_girl->transform().parent(), &level->transform());
    EXPECT_TRUE(gm().GetOutCarBtn->activeSelf());
    EXPECT_EQ(entry().state(), VehicleEntry::State::GettingOut);
    // A reference of the test's own, so that the car's removal can be seen whatever becomes of
    // ActiveCar.
    const Ref<GameObject> car = level->ActiveCar;
    // Now 4.95 s after the call and over 2 s after the win, so a car removed on time alone would
    // be gone already.
    seconds(2.1);
    EXPECT_NE(entry().state(), VehicleEntry::State::OnFoot);
    EXPECT_TRUE(car) << "not removed with the hero in it";
    seconds(2.0);
    EXPECT_EQ(entry().state(), VehicleEntry::State::OnFoot);
    EXPECT_FALSE(car) << "gone once he is out";
    EXPECT_EQ(successes->shown, 1);
}

TEST_F(LevelManagerTest, BeforeSuccessWinsTheSeventhMissionAtOnceAndShowsTheLastDestinationElsewhere) {
    auto& triggers = *gm().Hero_Player->getComponent<Trigger_Functions>();
    // Mission_number counts from zero: 3 is the fourth mission, which gets its last destination
    // shown and the arrow aimed at it, without a win.
    triggers.Mission_number = 3;
    level->BeforeSuccess();
    EXPECT_TRUE(level->Before_Succ->activeSelf());
    EXPECT_TRUE(triggers.Arrow_follow->activeSelf());
    EXPECT_EQ(triggers.Arrow_follow->getComponent<playercontroller>()->target,
              &level->Before_Succ->transform());
    EXPECT_EQ(successes->shown, 0);

    // Hidden again so that the second call is judged on its own; 6 is the seventh mission, which
    // skips the destination and wins.
    level->Before_Succ->setActive(false);
    triggers.Mission_number = 6;
    level->BeforeSuccess();
    EXPECT_FALSE(level->Before_Succ->activeSelf());
    EXPECT_EQ(successes->shown, 1);
}

TEST_F(LevelManagerTest, ThePizzaIsHandedOverAndTheMissionWonTwoSecondsLater) {
    level->pick_car();
    seconds(2.0);
    level->Pizza_Deliver();
    EXPECT_TRUE(level->pessenger_girl->transform().getChild(0)->getChild(0)->gameObject().activeSelf());
    // 1.9 s and then 2.1 s after the delivery bracket the delay; the further 3 s leave time for
    // the car to go.
    seconds(1.9);
    EXPECT_EQ(successes->shown, 0);
    seconds(0.2);
    EXPECT_EQ(successes->shown, 1);
    seconds(3.0);
    EXPECT_FALSE(level->ActiveCar);
}
