/*
 * Drives chase cars over a flat slab and checks how they steer, keep their height, pick a target
 * and man their seats. A car is created inactive, given its target and settings, and then
 * activated, so that it wakes with them in place. Position and heading are then read after a
 * number of frames. The shooter tests also use the distance to the target: near it the car stands
 * and a countdown fills the seats, and far from it the seats empty again.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "game/chase/ChaseObstacle.h"
#include "game/vehicles/police_Activated.h"
#include "tests/game/chase/ChaseFixture.h"

using namespace bm;
using Chase = bm::test::ChaseFixture;

namespace {

// Brings the heading into the range -180 to 180, so a car turned 10 degrees left reads -10 and not
// 350.
float yaw(const ECCCar_Miami& car) {
    return Mathf::deltaAngle(0.f, car.transform().eulerAngles().y);
}

}  // namespace

// Only the side counts, not the size of the angle. A target dead astern gives 0 just like one dead
// ahead.
TEST(ChaseAngle, SignOfTheSideTheTargetLiesOn) {
    const struct {
        Vec3 direction;
        float sign;
    } cases[] = {
        {{1.f, 0.f, 1.f}, 1.f}, {{-1.f, 0.f, 0.2f}, -1.f}, {{0.f, 0.f, 5.f}, 0.f}, {{0.f, 0.f, -5.f}, 0.f}};
    for (const auto& c : cases)
        EXPECT_EQ(ECCCar_Miami::ChaseAngle(Vector3::forward, c.direction, Vector3::up), c.sign)
            << c.direction.x << ", " << c.direction.z;
}

TEST_F(Chase, ABlockedRightFeelerTurnsLeftEvenWithTheTargetOnTheRight) {
    ground();
    GameObject& wall = GameObject::create("Wall");
    // The wall is 0.6 m wide, so it covers x from 0.7 to 1.3 and leaves the left feeler free.
    wall.transform().setPosition({1.f, 1.f, 5.f});  // across the right feeler only
    wall.addComponent<BoxCollider>().setSize({0.6f, 2.f, 1.f});
    Transform& goal = target({20.f, 0.f, 10.f}).transform();
    // Both rounds use the same wall and target. The marker is added for the first and destroyed
    // for the second, so it alone decides between avoiding the wall and turning to the target.
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked ? "a marked obstacle" : "an unmarked wall");
        ChaseObstacle* marker = wall.getComponent<ChaseObstacle>();
        if (marked && !marker) wall.addComponent<ChaseObstacle>();
        if (!marked && marker) destroy(*marker);
        frames(1);
        ECCCar_Miami& car = this->car();
        car.chaseTarget = &goal;
        car.detectDistance = 8.f;
        activate(car);
        frames(1);
        EXPECT_EQ(car.rightFeelerBlocked(), marked);
        EXPECT_FALSE(car.leftFeelerBlocked());
        if (marked)
            EXPECT_LT(yaw(car), -1.f) << "turned left";
        else
            EXPECT_GT(yaw(car), 1.f) << "turned toward the target";
        // Chase cars block feelers too, so the first round's car must not stay in the way of the
        // second.
        destroy(car.gameObject());
    }
}

TEST_F(Chase, AnotherChaseCarBlocksAFeelerAndATargetAheadStraightensTheCar) {
    ground();
    Transform& goal = target({0.f, 0.f, 60.f}).transform();
    ECCCar_Miami& car = this->car();
    car.chaseTarget = &goal;
    car.detectDistance = 8.f;
    // Wheel and lean start well off centre, at 30 and 8 degrees. The checks below want each less
    // than half of that after 30 frames.
    car.wheels[0]->setLocalEulerAngles({0.f, 30.f, 0.f});
    car.chassis->setLocalEulerAngles({0.f, 0.f, 8.f});
    activate(car);
    frames(30);
    EXPECT_NEAR(yaw(car), 0.f, 1e-3f) << "the target stays ahead: no turn";
    EXPECT_LT(std::abs(Mathf::deltaAngle(0.f, car.wheels[0]->localEulerAngles().y)), 15.f)
        << "wheel straightens";
    EXPECT_LT(std::abs(Mathf::deltaAngle(0.f, car.chassis->localEulerAngles().z)), 4.f) << "lean returns";

    // The other car's box reaches from 0.1 to 1.9 m to the right and starts 3.8 m ahead (6 - 2.2),
    // within the 8 m detectDistance.
    ECCCar_Miami& other = activate(this->car(car.transform().position() + Vec3(1.f, 0.f, 6.f)));
    other.speed = 0.f;
    frames(1);
    EXPECT_TRUE(car.rightFeelerBlocked()) << "a chase car ahead on the right";
    EXPECT_LT(yaw(car), 0.f);
}

// The cases start a car below the ground, above it, and above it with fixedHeight set, where it
// rides at 20.5 instead of on the slab.
TEST_F(Chase, TheCarKeepsToTheGroundUnderIt) {
    const struct {
        float ground, start;
        bool fixed;
        float expected;
    } cases[] = {{3.f, 0.f, false, 3.f}, {0.f, 8.f, false, 0.f}, {0.f, 8.f, true, 20.5f}};
    for (const auto& c : cases) {
        GameObject& slab = ground(c.ground);
        ECCCar_Miami& car = this->car({0.f, c.start, 0.f});
        car.fixedHeight = c.fixed;
        activate(car);
        // The height is checked from the first frame on, so the car has to be put there at once
        // and may not sink or climb to it gradually.
        for (int i = 0; i < 20; ++i) {
            frames(1);
            ASSERT_NEAR(car.transform().position().y, c.expected, 1e-3f)
                << "ground " << c.ground << ", frame " << i;
        }
        EXPECT_GT(car.transform().position().z, 3.f) << "and drives on";
        destroy(car.gameObject());
        destroy(slab);
        frames(1);
    }
}

TEST_F(Chase, WithoutAPoliceSpawnerACarChasesWhatItsSceneGaveItOrDrivesOn) {
    // The test rests on there being no spawner; one left by another test would spoil its premise.
    ASSERT_EQ(police_Activated::ins, nullptr);
    ground();
    Transform& goal = target({-30.f, 0.f, 0.f}).transform();
    ECCCar_Miami& chaser = car();
    chaser.chaseTarget = &goal;
    activate(chaser);
    ECCCar_Miami& loose = activate(car({50.f, 0.f, 0.f}));
    frames(50);
    // The goal lies 30 m to the left of a car facing forward, so getting within 25 m takes a real
    // turn.
    EXPECT_LT(Vector3::distance(chaser.transform().position(), goal.position()), 25.f);
    EXPECT_NEAR(loose.transform().position().x, 50.f, 1e-3f);
    EXPECT_GT(loose.transform().position().z, 9.f) << "no target: straight on";
}

TEST_F(Chase, ShootersTakeTheirSeatsFiveSecondsAfterTheApproachAndLeaveWhenTheCarFallsBehind) {
    manager();
    ground();
    GameObject& shooter = shooterTemplate();
    Transform& goal = target({0.f, 0.f, 12.f}).transform();
    ECCCar_Miami& car = this->car();
    car.chaseTarget = &goal;
    car.policeshooter = &shooter;
    car.MinimumDist = 20.f;  // it stands while the target is near
    auto& crew = car.gameObject().addComponent<DamageManager>();
    crew.chasecar = true;
    activate(car);
    // Counts only officers who still exist and are still children of the car, so one who was
    // destroyed or has left his seat drops out.
    const auto manned = [&car] {
        int n = 0;
        for (auto& s : car.activepolice) n += s && s->transform().parent() == &car.transform();
        return n;
    };
    // The second round shows that falling behind starts the countdown afresh: the seats must again
    // stay empty for 4.9 s and be filled by 5.1 s.
    for (int approach = 0; approach < 2; ++approach) {
        SCOPED_TRACE(approach == 0 ? "first approach" : "coming back");
        goal.setPosition(car.transform().position() + Vec3(0.f, 0.f, 12.f));
        seconds(4.9);
        EXPECT_EQ(manned(), 0);
        seconds(0.2);
        EXPECT_EQ(manned(), 2);
        EXPECT_EQ(crew.policeMan.size(), 2u) << "the men on the seats are the crew";
        EXPECT_EQ(car.activepolice[0]->transform().position(), car.Activpos[0]->transform().position());
        // At 80 m the target is far beyond the MinimumDist of 20, which ends the approach.
        goal.setPosition(car.transform().position() + Vec3(0.f, 0.f, 80.f));
        frames(2);
        EXPECT_EQ(manned(), 0);
        EXPECT_TRUE(crew.policeMan.empty());
        EXPECT_FLOAT_EQ(car.Shooterspawntime, ECCCar_Miami::kShooterWait);
    }
}

TEST_F(Chase, ACountdownStartingAtZeroMansTheSeatsAtOnce) {
    manager();
    ground();
    Transform& goal = target({0.f, 0.f, 12.f}).transform();
    ECCCar_Miami& car = this->car();
    car.chaseTarget = &goal;
    car.policeshooter = &shooterTemplate();
    car.MinimumDist = 20.f;
    // Set before the car wakes. A countdown already at zero must still fill the seats, though it
    // never passes from above zero to below.
    car.Shooterspawntime = 0.f;
    activate(car);
    frames(2);
    EXPECT_TRUE(car.once);
    ASSERT_EQ(car.activepolice.size(), 2u);
    EXPECT_TRUE(car.activepolice[0] && car.activepolice[1]);
}
