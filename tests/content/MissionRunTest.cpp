// The mission scene played by script: each of the nine missions won in turn through the
// panels' buttons, NEXT chaining them, every win paying and unlocking the next; and missions
// lost by the clock and by death. The hero is put where each leg asks (a player walks or
// drives there) and the gangs are beaten by their health's damage message.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/CombatScript.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/EnemyScript.h"
#include "game/core/SavedKeys.h"
#include "game/vehicles/Korvath_LevelManager.h"
#include "game/world/Korvath_MyGameManager_Mission.h"
#include "game/world/TimeController.h"
#include "game/world/Trigger_Functions.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/VehicleEntry.h"
#include "kits/weapons/DamageMessage.h"
#include "tests/game/world/OpenWorldFixture.h"

using namespace bm;

namespace {

constexpr double kDt = 1.0 / 30.0;

struct MissionRun : test::OpenWorldFixture {
    void enterMissions(int selected) {
        Prefs::setInt("selectedlevel", selected);
        enter();
        engine->scenes().loadScene(std::string(SceneNames::Missions));
        run(0.3);
    }
    void run(double s) { seconds(s, kDt); }
    // The 10 s loading screen of a scene change, in tenth-of-a-second frames.
    void throughTheLoadingScreen() { seconds(10.3, 0.1); }
    Korvath_MyGameManager_Mission& gm() { return *Korvath_MyGameManager_Mission::instance; }
    Trigger_Functions& triggers() { return *Trigger_Functions::ins; }
    Korvath_LevelManager& level() { return *Korvath_LevelManager::instance; }
    bool press(const std::string& name) {
        const bool pressed = UiSystem::find()->press(name);
        run(kDt);
        return pressed;
    }
    bool shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
    Transform& leg(size_t i) { return *level().target.at(i); }
    // The hero (or the car he drives) arrives at a place.
    void arrive(const Transform& at) {
        const auto* entry = vehicles::ControlManager::instance()->entry();
        if (entry && entry->seated()) {
            GameObject& car = entry->vehicle()->gameObject();
            car.transform().setPosition(at.position() + Vec3(0.f, 0.4f, 0.f));
            if (auto* body = car.getComponent<Rigidbody>()) body->setVelocity(Vec3(0.f));
        } else {
            gm().Hero_Player->transform().setPosition(at.position() + Vec3(0.f, 0.1f, 0.f));
        }
        run(0.2);
    }
    // The group the hero was handed loses every member.
    void beatTheGang() {
        EnemyManager* group = gm().Hero_Player->getComponent<CombatScript>()->enemyManager.get();
        ASSERT_NE(group, nullptr) << "the hero was handed the gang";
        for (EnemyStruct& e : group->allEnemies)
            if (e.enemyScript) weaponkit::sendDamage(e.enemyScript->gameObject(), {500, nullptr});
        run(6.0);
    }
    void seatedInTheMissionCar() {
        for (int i = 0; i < 200 && !vehicles::ControlManager::instance()->entry()->seated(); ++i) run(0.1);
        ASSERT_TRUE(vehicles::ControlManager::instance()->entry()->seated());
        EXPECT_EQ(&vehicles::ControlManager::instance()->entry()->vehicle()->gameObject(),
                  level().ActiveCar.get());
    }
    void win(int m);
};

void MissionRun::win(int m) {
    SCOPED_TRACE("mission " + std::to_string(m + 1));
    ASSERT_TRUE(press("Startmission"));
    ASSERT_TRUE(triggers().Active_Mission);
    ASSERT_TRUE(press("Mission_Start")) << "the intro's START";
    EXPECT_TRUE(TimeController::starttimer);
    switch (m) {
        case 0:  // reach the destination
        case 4:  // the rooftop
            arrive(leg(0));
            break;
        case 1:
        case 8:
            arrive(leg(0));
            beatTheGang();
            break;
        case 5:  // the ambush, then get clear
            arrive(leg(0));
            beatTheGang();
            ASSERT_TRUE(shown(level().Before_Succ));
            arrive(level().Before_Succ->transform());
            break;
        case 6:  // the hostages run free at once
            arrive(leg(0));
            beatTheGang();
            break;
        case 2: {  // the passenger
            seatedInTheMissionCar();
            // A car that is not the mission car drives through the pick-up: nothing happens.
            GameObject* other = named("ParkedCar_1");
            ASSERT_NE(other, nullptr);
            other->transform().setPosition(leg(0).position() + Vec3(0.f, 0.4f, 0.f));
            run(0.3);
            EXPECT_TRUE(leg(0).gameObject().activeSelf());
            other->transform().setPosition(leg(0).position() + Vec3(60.f, 0.4f, 60.f));
            arrive(leg(0));
            run(3.2);
            EXPECT_EQ(level().pessenger_girl->transform().parent(), &level().ActiveCar->transform())
                << "she rides";
            arrive(leg(1));
            run(3.2);
            break;
        }
        case 3:  // the pizza
            seatedInTheMissionCar();
            arrive(leg(0));
            run(2.5);
            break;
        case 7:  // the bomb: defused, the panel closed
            arrive(leg(0));
            ASSERT_TRUE(shown(gm().bombOff_));
            ASSERT_TRUE(press("bombpanoff"));
            run(1.3);
            break;
    }
    run(3.3);
    ASSERT_TRUE(shown(gm().successpanel)) << "won";
}

}  // namespace

TEST_F(MissionRun, AllNineAreWonOneAfterAnotherThroughNext) {
    SavedKeys::Cash.set(0);
    enterMissions(0);
    for (int m = 0; m < 9; ++m) {
        ASSERT_EQ(SavedKeys::selectedlevel.get(), m);
        win(m);
        EXPECT_EQ(SavedKeys::unlockedlevels.get(), m + 1);
        EXPECT_GE(SavedKeys::Cash.get(), 1000 * (m + 1));
        ASSERT_TRUE(press("Next")) << "after mission " << m + 1 << ": "
                                   << UiSystem::find()->tapTarget("Next").refusal;
        throughTheLoadingScreen();
    }
    EXPECT_EQ(engine->scenes().activeScene().name(), std::string(SceneNames::MainMenu))
        << "home after the ninth";
}

TEST_F(MissionRun, AMissionIsLostByTheClockAndByDeath) {
    enterMissions(1);
    ASSERT_TRUE(press("Startmission"));
    ASSERT_TRUE(press("Mission_Start"));
    TimeController::ins->timeToCompleteLevel = 0.5f;
    run(1.0);
    EXPECT_TRUE(shown(gm().Failed_Mission_msg));
    run(2.2);
    EXPECT_TRUE(shown(gm().failpanel));
    EXPECT_FALSE(triggers().Active_Mission);
    ASSERT_TRUE(press("Restart"));
    throughTheLoadingScreen();

    ASSERT_TRUE(press("Startmission"));
    ASSERT_TRUE(press("Mission_Start"));
    weaponkit::sendDamage(*gm().Hero_Player, {1000, nullptr});
    run(0.5);
    EXPECT_TRUE(shown(gm().failpanel));
    EXPECT_EQ(SavedKeys::unlockedlevels.get(), 0);
}
