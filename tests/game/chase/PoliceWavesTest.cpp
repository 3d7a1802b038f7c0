/*
 * Runs the police spawner on the hero and follows its waves: cars appear in front of him, are
 * wrecked or destroyed, and the next wave comes after a pause. The template and the spawner's
 * fields are set up first, and the spawner stays disabled until a test enables it, which starts
 * the first wave. SpawnCar lists the cars still in play, and a new wave waits until it is empty.
 * The last test leaves the spawner off and rams a single police car.
 */
#include <gtest/gtest.h>

#include "game/chase/RamDamage.h"
#include "game/vehicles/AIVehicle.h"
#include "game/vehicles/police_Activated.h"
#include "tests/game/chase/ChaseFixture.h"

using namespace bm;

namespace {

// The hero (the manager's Hero_Player) carries the spawner: groups of the given templates, cars
// sent 50 m ahead of a point 38 m behind him, so they appear 12 m in front of him.
struct Waves : bm::test::ChaseFixture {
    police_Activated* police = nullptr;
    ECCCar_Miami* carTemplate_ = nullptr;

    void SetUp() override {
        manager();
        ground();
        GameObject& from = GameObject::create("rayposition");
        from.transform().setPosition({0.f, 0.f, -38.f});
        ECCCar_Miami& t = carTemplate();
        t.MinimumDist = 20.f;  // the cars stand by the hero
        auto& health = t.gameObject().addComponent<DamageManager>();
        health.chasecar = true;
        carTemplate_ = &t;
        GameObject& hero = *gm->Hero_Player;
        // Made inactive so that the spawner does not wake before its target, layer and groups are
        // filled in.
        hero.setActive(false);
        police = &hero.addComponent<police_Activated>();
        police->playerObject = &hero;
        police->groundLayer = LayerMask(1 << kGroundLayer);
        police->rayposition = &from.transform();
        police->spawnGroups.resize(3);  // the middle one has no template and is skipped
        police->spawnGroups[0].spawnObjects = {&t.gameObject()};
        police->spawnGroups[2].spawnObjects = {&t.gameObject()};
        // Left off so that a test can still change the template, and so that its timing counts
        // from the moment it enables the spawner.
        police->setEnabled(false);
        hero.setActive(true);
    }
    // The template is not counted: a wave of two reads as 2 although the template they were copied
    // from exists as well.
    int carsInScene() { return static_cast<int>(findObjectsOfType<ECCCar_Miami>().size()); }
};

}  // namespace

TEST_F(Waves, TwoGroupsSendTwoCarsAndTheNextWaveFiveSecondsAfterTheLastIsWrecked) {
    police->setEnabled(true);
    EXPECT_EQ(police_Activated::ins, police);
    frames(1);
    ASSERT_EQ(police->SpawnCar.size(), 2u);
    const Vec3 a = police->SpawnCar[0]->transform().position(),
               b = police->SpawnCar[1]->transform().position();
    EXPECT_NEAR(a.z, 12.f, 1e-3f);
    EXPECT_GT(Vector3::distance(a, b), 4.f) << "side by side, not inside each other";
    seconds(2.0);
    EXPECT_EQ(carsInScene(), 2) << "no more while the wave is on the road";

    police->SpawnCar[0]->getComponent<DamageManager>()->ApplyDamage(100);
    seconds(3.0);
    // One car gone is not enough. Three seconds later the list still holds just the other one, and
    // no replacement has come.
    EXPECT_EQ(police->SpawnCar.size(), 1u);
    EXPECT_EQ(carsInScene(), 1);
    police->SpawnCar[0]->getComponent<DamageManager>()->ApplyDamage(100);
    seconds(1.04);  // the wreck is cleared away a second later
    EXPECT_TRUE(police->SpawnCar.empty());
    EXPECT_TRUE(police->isSpawning);
    // 5.9 s after the last hit (1.04 + 4.86) the road is still empty, and 0.2 s later the wave is
    // there. The limit between them is 6 s: one for clearing the wreck and five of waiting.
    seconds(4.86);
    EXPECT_EQ(carsInScene(), 0);
    seconds(0.2);
    EXPECT_EQ(police->SpawnCar.size(), 2u);
    EXPECT_EQ(carsInScene(), 2);
}

TEST_F(Waves, CarsDestroyedAnotherWayDoNotHoldTheNextWaveBack) {
    police->setEnabled(true);
    frames(1);
    ASSERT_EQ(police->SpawnCar.size(), 2u);
    // Goes round ApplyDamage, so no wreck is reported. The spawner has to notice by itself that
    // the cars are gone, or SpawnCar would never empty.
    for (auto& car : police->SpawnCar) destroy(*car);
    frames(1);
    EXPECT_TRUE(police->SpawnCar.empty());
    seconds(5.1);
    EXPECT_EQ(police->SpawnCar.size(), 2u);
}

TEST_F(Waves, TheShootersOfAWreckedCarFallWithIt) {
    // Set on the template before the spawner is enabled, so that the cars of the first wave carry
    // it.
    carTemplate_->policeshooter = &shooterTemplate();
    police->setEnabled(true);
    // Just over the five seconds a standing car waits before its shooters take their seats.
    seconds(5.1);
    ASSERT_EQ(police->SpawnCar.size(), 2u);
    GameObject& car = *police->SpawnCar[0];
    auto& chase = *car.getComponent<ECCCar_Miami>();
    ASSERT_TRUE(chase.once) << "the car stood by the hero long enough";
    // Copied out, because the car and its own list will be gone when the officers are checked.
    std::vector<Ref<GameObject>> crew(chase.activepolice.begin(), chase.activepolice.end());
    ASSERT_EQ(crew.size(), 2u);
    car.getComponent<DamageManager>()->ApplyDamage(100);
    // Stops on the frame the wreck leaves the list, so the officers are looked at right away; the
    // limit of 80 keeps a failure from looping forever.
    for (int i = 0; i < 80 && police->SpawnCar.size() == 2; ++i) frames(1);
    EXPECT_EQ(police->SpawnCar.size(), 1u);
    for (const Ref<GameObject>& officer : crew) {
        ASSERT_TRUE(officer) << "he stays behind for his cry";
        auto* script = officer->getComponent<EnemyScript>();
        EXPECT_FALSE(script->enabled());
        EXPECT_TRUE(script->shooterdead);
    }
}

// Both rounds repeat the same crash, and only vehicleStatus differs, so the damage depends on who
// drives.
TEST_F(Waves, TheHerosCarRammingAPoliceCarHurtsItAndAnyOtherCarDoesNot) {
    for (const VehicleStatus status : {VehicleStatus::Player, VehicleStatus::AI}) {
        SCOPED_TRACE(status == VehicleStatus::Player ? "the hero's car" : "a traffic car");
        GameObject& police = GameObject::create("PoliceCar");
        police.setActive(false);
        police.transform().setPosition({0.f, 0.f, 20.f});
        police.addComponent<Rigidbody>().setIsKinematic(true);
        police.addComponent<BoxCollider>().setSize({1.8f, 1.4f, 4.4f});
        auto& health = police.addComponent<DamageManager>();
        police.setTag("Vehicle");
        police.addComponent<RamDamage>();
        police.setActive(true);
        GameObject& rammer = GameObject::create("Rammer");
        rammer.transform().setPosition({0.f, 0.8f, 10.f});
        auto& body = rammer.addComponent<Rigidbody>();
        body.setMass(1300.f);
        // Without gravity the car stays level at 0.8 m, its underside 0.1 m above the ground, and
        // slides without friction.
        body.setUseGravity(false);
        rammer.addComponent<BoxCollider>().setSize({1.8f, 1.4f, 4.4f});
        rammer.addComponent<AIVehicle>().vehicleStatus = status;
        frames(1);
        body.setVelocity({0.f, 0.f, 15.f});
        // The gap is 10 m less two half lengths of 2.2, or 5.6 m. At 15 m/s that takes under 0.4
        // s, so the hit falls well within the second.
        seconds(1.0);
        EXPECT_EQ(health.HP, status == VehicleStatus::Player ? 100 - 75 : 100);
        // Both cars are cleared and a frame is run, so the second round starts on an empty road
        // with a police car at full health.
        destroy(police);
        destroy(rammer);
        frames(1);
    }
}
