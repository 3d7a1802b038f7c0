/*
 * Covers three separate parts of the weapon kit: volumes that send damage on touch, the pool
 * behind spawnEffect(), and the money reward. The damage tests drop bodies onto or through a
 * volume and read what a DamageLog received. The effect tests depend on time: frames of 0.02 s let
 * a copy outlive its lifetime, after which a pooled copy is switched off for reuse and an unpooled
 * one is destroyed.
 */
#include <gtest/gtest.h>

#include <any>
#include <limits>

#include "kits/weapons/DamageVolume.h"
#include "kits/weapons/PoolSystem.h"
#include "kits/weapons/PooledEffect.h"
#include "kits/weapons/ScoreReward.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace bm;
using namespace bm::weaponkit;

namespace {

// Counts the damage messages its object receives.
struct DamageLog : Behaviour {
    int total = 0;
    int hits = 0;
    Ref<GameObject> lastOwner;
    DamageLog() { onMessage<DamageLog, DamageMessage>("ApplyDamage", &DamageLog::take); }
    void take(const DamageMessage& m) {
        total += m.Damage;
        ++hits;
        lastOwner = m.Owner;
    }
};

struct WeaponKit : test::PhysicsFixture {
    GameObject& effect(float lifeTime) {
        GameObject& t = engine.scenes().activeScene().createTemplate("Boom");
        t.addComponent<PooledEffect>().lifeTime = lifeTime;
        return t;
    }
    // Counts only copies in use: switched-off objects are not listed with `false`, and one marked
    // for destruction may still be listed until it is removed.
    static int live(const char* name) {
        int n = 0;
        for (GameObject* o : detail::allObjects(false)) n += o->name() == name && !o->isDestroying();
        return n;
    }
};

}  // namespace

TEST_F(WeaponKit, AVolumeHurtsWhatEntersItOnceAndNeverItsOwner) {
    ground();
    GameObject& shooter = object("Shooter", {0, 5, 0});
    auto& volume = box("Blast", {0, 1, 0}, Vec3(2.f)).gameObject().addComponent<DamageVolume>();
    volume.getComponent<BoxCollider>()->setIsTrigger(true);
    volume.Owner = &shooter;
    volume.Damage = 35;
    auto& victim = box("Crate", {0, 4, 0}, Vec3(0.5f));
    body(victim, 5.f);
    auto& log = victim.gameObject().addComponent<DamageLog>();
    // The owner's own part falls through the volume too, and is spared.
    auto& part = box("ShooterArm", {1.5f, 4, 0}, Vec3(0.4f));
    // The arm belongs to the owner only through its parent, so the volume has to look up the
    // hierarchy to spare it.
    part.transform().setParent(&shooter.transform(), true);
    body(part, 1.f);
    auto& ownLog = part.gameObject().addComponent<DamageLog>();
    // In 2.4 s the crate falls in and comes to rest inside the volume, which spans y from 0 to 2.
    // Staying there must not hurt it again.
    frames(120);
    EXPECT_EQ(log.hits, 1);
    EXPECT_EQ(log.total, 35);
    EXPECT_EQ(log.lastOwner.get(), &shooter);
    EXPECT_EQ(ownLog.hits, 0);
}

TEST_F(WeaponKit, ASolidVolumeHurtsOnContactAndAChildColliderPassesItToItsBody) {
    auto& floor = ground();
    floor.gameObject().addComponent<DamageVolume>().Damage = 5;
    GameObject& car = object("Car", {0, 2, 0});
    body(car.addComponent<BoxCollider>(), 100.f);
    auto& log = car.addComponent<DamageLog>();
    frames(100);
    EXPECT_EQ(log.hits, 1) << "one landing, one message";
    // A message to a part with no receiver goes on to the body that carries it.
    GameObject& wheel = object("Wheel", {1, 2, 0});
    wheel.transform().setParent(&car.transform(), true);
    wheel.addComponent<SphereCollider>();
    frames(1);
    // The wheel has no DamageLog, so the 7 goes to the car's: with 5 from the landing that makes
    // 12.
    EXPECT_EQ(sendDamage(wheel, {7, nullptr}), 1);
    EXPECT_EQ(log.total, 12);
}

TEST_F(WeaponKit, ThePoolReusesFinishedCopiesAndCopesWithCopiesDestroyedByOthers) {
    GameObject& boom = effect(0.5f);
    auto& pool = object("Pool", {}).addComponent<PoolSystem>();
    pool.maxPerTemplate = 2;
    GameObject* first = &spawnEffect(boom, {1, 0, 0}, Quat(1, 0, 0, 0));
    spawnEffect(boom, {2, 0, 0}, Quat(1, 0, 0, 0));
    EXPECT_EQ(live("Boom(Clone)"), 2);
    frames(30);  // 0.6 s: both finished and switched off, not destroyed
    EXPECT_EQ(live("Boom(Clone)"), 0);
    EXPECT_EQ(pool.pooledCount(boom), 2u);
    // Both copies are idle here, and the one spawned first is handed out first.
    GameObject* again = &spawnEffect(boom, {5, 0, 0}, Quat(1, 0, 0, 0));
    EXPECT_EQ(again, first) << "a finished copy is shown again";
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform().position(), Vec3(5, 0, 0));
    // All busy and at the limit: the oldest copy is taken over, none is added.
    spawnEffect(boom, {6, 0, 0}, Quat(1, 0, 0, 0));
    // The spawn at x = 6 took the idle second copy, so both are busy now. This one has to take
    // over the copy that has been showing longest.
    spawnEffect(boom, {7, 0, 0}, Quat(1, 0, 0, 0));
    EXPECT_EQ(pool.pooledCount(boom), 2u);
    // A copy destroyed by someone else leaves the pool; the next spawn makes a new one.
    destroy(*again);
    frames(1);
    EXPECT_EQ(pool.pooledCount(boom), 1u);
    spawnEffect(boom, {8, 0, 0}, Quat(1, 0, 0, 0));
    EXPECT_EQ(pool.pooledCount(boom), 2u);
}

TEST_F(WeaponKit, WithoutAPoolOrAPooledEffectAPlainCopyIsMadeAndEndsByItself) {
    GameObject& boom = effect(0.5f);
    GameObject& plain = engine.scenes().activeScene().createTemplate("Spark");
    spawnEffect(boom, {}, Quat(1, 0, 0, 0));
    spawnEffect(plain, {}, Quat(1, 0, 0, 0));
    EXPECT_EQ(live("Boom(Clone)"), 1);
    EXPECT_EQ(live("Spark(Clone)"), 1);
    frames(30);
    EXPECT_EQ(live("Boom(Clone)"), 0) << "a copy no pool keeps is destroyed when it ends";
    int kept = 0;
    // Listing with `true` includes switched-off objects, so this tells a destroyed copy from one
    // that is merely hidden.
    for (GameObject* o : detail::allObjects(true)) kept += o->name() == "Boom(Clone)";
    EXPECT_EQ(kept, 0);
    // A pool only takes templates that carry a PooledEffect.
    auto& pool = object("Pool", {}).addComponent<PoolSystem>();
    spawnEffect(plain, {}, Quat(1, 0, 0, 0));
    // The plain copy is still spawned, but the pool does not keep count of it.
    EXPECT_EQ(pool.pooledCount(plain), 0u);
}

TEST_F(WeaponKit, TheMoneyRewardRisesWithoutWrappingAndIsClaimedOnce) {
    auto& reward = object("Enemy", {}).addComponent<ScoreReward>();
    reward.raiseReward(3);
    // 3 - 10 would be -7; the reward stops at zero, so a claim can't take money away.
    reward.raiseReward(-10);
    EXPECT_EQ(reward.moneyReward, 0);
    reward.moneyReward = std::numeric_limits<int>::max() - 1;
    // One below the largest int plus 5 would overflow, so the sum is held at the largest int.
    reward.raiseReward(5);
    EXPECT_EQ(reward.moneyReward, std::numeric_limits<int>::max());
    EXPECT_EQ(reward.claim(), std::numeric_limits<int>::max());
    // The first claim empties the reward, so a second one pays nothing.
    EXPECT_EQ(reward.claim(), 0);
}
