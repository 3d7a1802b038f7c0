/*
 * Sets a gang shooter 12 m from the hero and lets seconds of fight pass, checking that it fires
 * from where it stands, leaves a distant hero alone and stops when dead. The fixture joins the two
 * sides by giving the hero's combat the shooter's group. Hits are read from the hero's HP and
 * shots from the weapon's own counter.
 */
#include <gtest/gtest.h>

#include "content/weapons/ShooterEnemy.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/weapons/WeaponController1.h"
#include "kits/weapons/PoolSystem.h"
#include "tests/game/combat/FightFixture.h"

using namespace bm;

namespace {

struct Shooter : test::FightFixture {
    EnemyScript* shooter = nullptr;
    GameObject* hero = nullptr;

    Shooter() {
        GameObject::create("Pool").addComponent<weaponkit::PoolSystem>();
        hero = &combat->gameObject();
        auto& capsule = hero->addComponent<CapsuleCollider>();
        capsule.setHeight(1.8f);
        capsule.setRadius(0.3f);
        // The centre is half the 1.8 m height, so the capsule stands with its foot at the hero's
        // origin.
        capsule.setCenter({0.f, 0.9f, 0.f});
        group = &content::addStreetGang(engine->scenes().activeScene(), "Gang", Vec3(0.f, 0.f, 12.f), {});
        shooter = content::addGangShooter(engine->scenes().activeScene(), *group, {0.f, 0.f, 12.f}, 0)
                      .getComponent<EnemyScript>();
        combat->enemyManager = group;
    }
    int heroHp() const { return hero->getComponent<DamageManager>()->HP; }
};

}  // namespace

TEST_F(Shooter, OnItsTurnItStopsAndShootsTheHeroWithinThirtyMetres) {
    ASSERT_EQ(shooter->gameObject().name(), "shooter");
    auto* gun = shooter->getComponent<WeaponController1>();
    ASSERT_NE(gun, nullptr);
    ASSERT_EQ(gun->WeaponLists.size(), 1u) << "found its pistol by itself";
    seconds(8.0);
    EXPECT_LT(heroHp(), 100) << "shot at";
    EXPECT_GT(gun->GetCurrentWeapon()->shotsFired(), 2);
    EXPECT_EQ(gun->GetCurrentWeapon()->targetTags, std::vector<std::string>{"Player"});
    const float moved = glm::length(shooter->transform().position() - Vec3(0.f, 0.f, 12.f));
    EXPECT_LT(moved, 2.f) << "it holds its ground instead of walking in to punch";
}

TEST_F(Shooter, AHeroBeyondThirtyMetresIsNotShotAndTheTurnEnds) {
    // The shooter stands at z = 12, so the hero is now 52 m away, well past the thirty.
    hero->transform().setPosition({0.f, 0.f, -40.f});
    seconds(8.0);
    EXPECT_EQ(heroHp(), 100);
    EXPECT_EQ(shooter->getComponent<WeaponController1>()->GetCurrentWeapon()->shotsFired(), 0);
}

TEST_F(Shooter, ADeadShooterStopsFiring) {
    seconds(4.0);
    shooter->getComponent<DamageManager>()->ApplyDamage(1000);
    // Read right after the killing damage, so that shots from before the death do not count and a
    // single later one fails the test.
    const int fired = shooter->getComponent<WeaponController1>()->GetCurrentWeapon()->shotsFired();
    seconds(4.0);
    EXPECT_EQ(shooter->getComponent<WeaponController1>()->GetCurrentWeapon()->shotsFired(), fired);
}
