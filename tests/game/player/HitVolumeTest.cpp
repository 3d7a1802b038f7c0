/*
 * Checks what the hero's two hit volumes, the kick and the run, do to vehicles, enemies,
 * pedestrians and other objects. The helpers build a volume and its targets, and each test hands a
 * target's collider straight to onTriggerEnter, so no physics contact is needed. Effects are then
 * read from the target's mass, health, scripts and active state. Time has to pass only for the
 * delayed removal of a felled enemy.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/EnemyScript.h"
#include "game/player/RunHitt.h"
#include "game/player/kickhit.h"
#include "game/vehicles/AIVehicle.h"
#include "tests/game/combat/HealthFixture.h"

using namespace bm;

namespace {

struct HitVolumes : bm::test::HealthFixture {
    HitVolumes() {
        // GameObject::create is given no scene, so an empty one is loaded before anything is
        // built.
        engine->scenes().addToBuild("Yard", [](Scene&) {});
        engine->scenes().loadScene(0);
        manager();
    }
    template <class Volume>
    Volume& volume() {
        GameObject& hero = GameObject::create("Hero");
        GameObject& o = GameObject::create("Volume");
        o.transform().setParent(&hero.transform(), false);
        // The collider and the audio source go on before the volume, so both are already there
        // when it is added.
        o.addComponent<SphereCollider>().setIsTrigger(true);
        o.addComponent<AudioSource>().playOnAwake = false;
        return o.addComponent<Volume>();
    }
    static Collider& vehicle(VehicleStatus status) {
        DamageManager& health = hurtable("Vehicle");
        GameObject& car = health.gameObject();
        // Starts away from 1000, the mass a thrown vehicle ends up with, so the tests can tell a
        // throw from the mass alone.
        car.addComponent<Rigidbody>().setMass(1300.f);
        car.addComponent<AIVehicle>().vehicleStatus = status;
        return car.addComponent<BoxCollider>();
    }
    static Collider& enemy(int hp) {
        DamageManager& health = hurtable("Enemyfighter", hp);
        GameObject& o = health.gameObject();
        o.addComponent<EnemyScript>().chaseshooter = true;
        // The collider returned is the character controller, which the tests later expect to be
        // switched off by the enemy's fall.
        return o.addComponent<CharacterController>();
    }
    static Collider& pedestrian(int hp) {
        return hurtable("Human", hp).gameObject().addComponent<BoxCollider>();
    }
    // The collider must sit on an object that has a DamageManager, as those from the helpers do;
    // the pointer is not checked.
    static int hp(Collider& c) { return c.getComponent<DamageManager>()->HP; }
};

}  // namespace

TEST_F(HitVolumes, TheKickThrowsOneVehicleAndTheRunVolumeSeveral) {
    auto& kick = volume<kickhit>();
    Collider& first = vehicle(VehicleStatus::EmptyOff);
    kick.onTriggerEnter(first);
    EXPECT_EQ(first.getComponent<Rigidbody>()->mass(), 1000.f);
    // The kick's collider goes off with its first vehicle, which limits it to one; the run
    // volume's stays on through both cars below.
    EXPECT_FALSE(kick.getComponent<SphereCollider>()->enabled());

    auto& run = volume<RunHitt>();
    run.Damage = 20;
    for (int i = 0; i < 2; ++i) {
        Collider& car = vehicle(VehicleStatus::EmptyOff);
        run.onTriggerEnter(car);
        EXPECT_EQ(car.getComponent<Rigidbody>()->mass(), 1000.f);
        EXPECT_EQ(hp(car), 80);  // the run volume's damage message
    }
    EXPECT_TRUE(run.getComponent<SphereCollider>()->enabled());
}

TEST_F(HitVolumes, TheVehicleTheHeroDrivesIsNeverThrown) {
    auto& kick = volume<kickhit>();
    Collider& ride = vehicle(VehicleStatus::Player);
    kick.onTriggerEnter(ride);
    EXPECT_EQ(ride.getComponent<Rigidbody>()->mass(), 1300.f);
    // An unchanged status matters as much as the mass: a hit must not take the vehicle away from
    // its driver.
    EXPECT_EQ(ride.getComponent<AIVehicle>()->vehicleStatus, VehicleStatus::Player);
}

TEST_F(HitVolumes, PedestriansTakeTheDamageEnemiesFallAtOnceOtherTagsNothing) {
    auto& kick = volume<kickhit>();
    Collider& human = pedestrian(300);
    kick.onTriggerEnter(human);
    // The kick takes 100 off the pedestrian. The same kick fells the enemy below despite his 1000
    // health, so his fall does not depend on running out of it.
    EXPECT_EQ(hp(human), 200);
    Collider& tough = enemy(1000);
    kick.onTriggerEnter(tough);
    EXPECT_TRUE(tough.getComponent<EnemyScript>()->dead());
    EXPECT_FALSE(tough.getComponent<EnemyScript>()->enabled());
    EXPECT_FALSE(tough.enabled());  // its character controller
    // Built like the pedestrian, with health and a box collider, but under another string, so
    // having health is not enough to be hurt.
    DamageManager& wall = hurtable("Untagged", 100);
    kick.onTriggerEnter(wall.gameObject().addComponent<BoxCollider>());
    EXPECT_EQ(wall.HP, 100);
}

TEST_F(HitVolumes, TheRemovalClearsTheLastFelledEnemyNeverAPedestrianHitSince) {
    for (bool run : {false, true}) {
        SCOPED_TRACE(run ? "run volume" : "kick");
        // Both volumes derive from HitVolume and go through the same sequence; they differ here in
        // how long the removal takes.
        HitVolume* v = run ? static_cast<HitVolume*>(&volume<RunHitt>()) : &volume<kickhit>();
        auto strike = [&](Collider& c) {
            if (run)
                static_cast<RunHitt*>(v)->onTriggerEnter(c);
            else
                static_cast<kickhit*>(v)->onTriggerEnter(c);
        };
        // Tough enough that their health's own clearing away never comes.
        Collider& first = enemy(1000);
        // A volume keeps one enemy to remove: felling the second replaces the first, who then
        // stays, and the pedestrian hit last must not take the second's place.
        Collider& second = enemy(1000);
        Collider& human = pedestrian(300);
        strike(first);
        strike(second);
        strike(human);
        // By 1.2 s the run volume's removal has happened, and by 5.2 s the kick's.
        seconds(run ? 1.2 : 5.2);
        EXPECT_TRUE(first.gameObject().activeSelf());  // stays a ragdoll
        EXPECT_FALSE(second.gameObject().activeSelf());
        EXPECT_TRUE(human.gameObject().activeSelf());
    }
}
