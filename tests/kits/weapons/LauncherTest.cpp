/*
 * Fires projectiles and beams at tagged boxes and counts the damage messages that arrive. A test
 * builds a shot template, targets and a launcher, calls shoot() and steps frames of 0.02 s so the
 * shot can fly; a beam needs no flight and lands within the call. Shots are copies handed out by
 * the PoolSystem that the fixture creates first. The last test needs no physics and checks only
 * the index rules of a launcher list.
 */
#include <gtest/gtest.h>

#include "kits/weapons/BeamLauncher.h"
#include "kits/weapons/LauncherList.h"
#include "kits/weapons/PoolSystem.h"
#include "kits/weapons/PooledEffect.h"
#include "kits/weapons/Projectile.h"
#include "kits/weapons/ProjectileLauncher.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace bm;
using namespace bm::weaponkit;

namespace {

// Receives "ApplyDamage" as a component on the target would. Hits are counted apart from the
// total, so being hurt twice shows even where the amounts are small.
struct DamageTaken : Behaviour {
    int total = 0;
    int hits = 0;
    DamageTaken() { onMessage<DamageTaken, DamageMessage>("ApplyDamage", &DamageTaken::take); }
    void take(const DamageMessage& m) {
        total += m.Damage;
        ++hits;
    }
};

struct Launchers : test::PhysicsFixture {
    Launchers() { object("Pool", {}).addComponent<PoolSystem>(); }

    GameObject& shotTemplate(float speed, int damage = 10, float blast = 0.f, int blastDamage = 0) {
        GameObject& t = engine.scenes().activeScene().createTemplate("Shot");
        auto& p = t.addComponent<Projectile>();
        p.speed = speed;
        p.Damage = damage;
        p.blastRadius = blast;
        p.blastDamage = blastDamage;
        auto& pooled = t.addComponent<PooledEffect>();
        pooled.lifeTime = 0.f;
        pooled.poolLimit = 300;
        return t;
    }
    // A target box tagged `tag` that counts what it takes.
    DamageTaken& target(const char* name, Vec3 at, Vec3 size, const char* tag = "Enemy") {
        BoxCollider& c = box(name, at, size);
        c.gameObject().setTag(tag);
        return c.gameObject().addComponent<DamageTaken>();
    }
    ProjectileLauncher& launcher(GameObject& shot, Vec3 at, std::vector<std::string> tags = {"Enemy"}) {
        auto& l = object("Launcher", at).addComponent<ProjectileLauncher>();
        l.projectile = &shot;
        l.targetTags = std::move(tags);
        return l;
    }
};

}  // namespace

TEST_F(Launchers, AShotAt200MetresASecondStopsAtAThinWall) {
    // Four metres a step: without the sweep it would pass a 0.2 m wall between two steps.
    GameObject& shot = shotTemplate(200.f);
    DamageTaken& wall = target("Wall", {0.f, 1.f, 10.f}, {4.f, 4.f, 0.2f});
    DamageTaken& behind = target("Behind", {0.f, 1.f, 20.f}, {4.f, 4.f, 1.f});
    launcher(shot, {0.f, 1.f, 0.f}).shoot();
    // Half a second at 200 m/s is 100 m, far beyond both boxes. An untouched second box therefore
    // means the shot ended at the wall, not that it is still on its way.
    frames(25);
    EXPECT_EQ(wall.hits, 1);
    EXPECT_EQ(wall.total, 10);
    EXPECT_EQ(behind.hits, 0);
}

TEST_F(Launchers, ShotsSpareTheirOwnerAndHurtOnlyTheirTargetTags) {
    GameObject& shot = shotTemplate(100.f);
    // The muzzle sits inside its owner's collider: the shot leaves through it.
    DamageTaken& owner = target("Owner", {0.f, 1.f, 0.f}, {1.f, 2.f, 1.f}, "Player");
    ProjectileLauncher& l = launcher(shot, {0.f, 1.f, 0.f});
    // Being a child of the owner is all that ties the launcher to it; no owner is set on the shot.
    l.transform().setParent(&owner.transform(), true);
    DamageTaken& friendly = target("Friend", {0.f, 1.f, 6.f}, {1.f, 2.f, 0.5f}, "Human");
    l.shoot();
    frames(10);
    EXPECT_EQ(owner.hits, 0);
    EXPECT_EQ(friendly.hits, 0) << "stopped by it but not hurting it";
    friendly.gameObject().setTag("Enemy");
    frames(50);  // past the fire rate
    l.shoot();
    frames(10);
    // The changed tag is the only difference from the first shot. The hit also proves that the
    // shot does get out of its owner's collider.
    EXPECT_EQ(friendly.hits, 1);
}

TEST_F(Launchers, TheFireRateLimitsShotsAndAPoolEndsEveryShot) {
    GameObject& shot = shotTemplate(50.f);
    ProjectileLauncher& l = launcher(shot, {0.f, 1.f, 0.f});
    l.fireRate = 0.2f;
    for (int i = 0; i < 50; ++i) {  // one second of asking every step
        l.shoot();
        frames(1);
    }
    // The fire rate is a gap in seconds, not shots per second: with 0.2 they leave at about 0,
    // 0.2, 0.4, 0.6 and 0.8 s.
    EXPECT_EQ(l.shotsFired(), 5);
    frames(150);  // past every shot's life
    int flying = 0;
    // allObjects(false) leaves out objects that are switched off, so copies resting in the pool
    // are not counted.
    for (GameObject* o : detail::allObjects(false)) flying += o->getComponent<Projectile>() != nullptr;
    EXPECT_EQ(flying, 0) << "every shot went back to the pool";
    EXPECT_LE(PoolSystem::instance->pooledCount(shot), 5u);
}

TEST_F(Launchers, ABlastHurtsEveryTaggedObjectInItsRadiusOnce) {
    // A direct hit costs 30, the blast 15 within 4 m. The shot meets Struck's face at z = 7.5;
    // from there Near's closest edge is about 1.8 m away and Far's more than 8 m.
    GameObject& shot = shotTemplate(60.f, 30, 4.f, 15);
    DamageTaken& struck = target("Struck", {0.f, 1.f, 8.f}, {1.f, 2.f, 1.f});
    DamageTaken& near = target("Near", {2.f, 1.f, 9.f}, {1.f, 2.f, 1.f});
    DamageTaken& far = target("Far", {9.f, 1.f, 9.f}, {1.f, 2.f, 1.f});
    // Two colliders of one tagged object: hurt once.
    GameObject& car = object("Car", {-2.f, 1.f, 9.f});
    car.setTag("Enemy");
    auto& carLog = car.addComponent<DamageTaken>();
    // The car itself has no collider. The blast finds two doors, both within its radius, and must
    // trace them to one tagged parent.
    for (float z : {-0.5f, 0.5f}) {
        auto& part = object("Door", {-2.f, 1.f, 9.f + z});
        part.transform().setParent(&car.transform(), true);
        part.addComponent<BoxCollider>().setSize({1.f, 1.f, 0.9f});
    }
    car.addComponent<Rigidbody>().setIsKinematic(true);
    launcher(shot, {0.f, 1.f, 0.f}).shoot();
    frames(20);
    EXPECT_EQ(struck.total, 30 + 0) << "the direct hit, not the blast again";
    EXPECT_EQ(near.total, 15);
    EXPECT_EQ(carLog.hits, 1);
    EXPECT_EQ(far.hits, 0);
}

TEST_F(Launchers, ASeekerLocksTheNearestTargetInFrontAndShootsAtIt) {
    GameObject& shot = shotTemplate(80.f);
    // Aside is the nearer of the two, about 10 m against 12, but lies some 84 degrees off the
    // launcher's forward axis; Ahead is only about 9 degrees off. Distance alone would pick the
    // wrong one.
    DamageTaken& aside = target("Aside", {10.f, 1.f, 1.f}, {1.f, 2.f, 1.f});  // outside the cone
    DamageTaken& ahead = target("Ahead", {2.f, 1.f, 12.f}, {1.f, 2.f, 1.f});
    ProjectileLauncher& l = launcher(shot, {0.f, 1.f, 0.f});
    l.seeker = true;
    l.active = true;
    l.aimHeight = 0.f;  // the boxes stand on their centres
    frames(2);
    ASSERT_EQ(l.target(), &ahead.gameObject());
    l.shoot();
    frames(20);
    // Ahead spans x from 1.5 to 2.5, so a shot straight along z would miss it.
    EXPECT_EQ(ahead.hits, 1) << "the shot went at it, off the muzzle's own line";
    EXPECT_EQ(aside.hits, 0);
    destroy(ahead.gameObject());
    frames(10);
    EXPECT_FALSE(l.hasTarget()) << "a destroyed target is no lock";
}

TEST_F(Launchers, ABeamHurtsTheFirstThingAlongIt) {
    DamageTaken& first = target("First", {0.f, 1.f, 5.f}, {2.f, 2.f, 0.5f});
    DamageTaken& second = target("Second", {0.f, 1.f, 8.f}, {2.f, 2.f, 0.5f});
    // Lets physics take in the new boxes before the beam is cast, as no frame runs after shoot().
    frames(1);
    auto& beam = object("Beam", {0.f, 1.f, 0.f}).addComponent<BeamLauncher>();
    beam.targetTags = {"Enemy"};
    beam.damage = 7;
    ASSERT_TRUE(beam.shoot());
    EXPECT_EQ(first.total, 7);
    EXPECT_EQ(second.hits, 0);
    // The beam ends on the front face of the first box: centre 5 less half its depth of 0.5.
    EXPECT_NEAR(beam.lastEnd().z, 4.75f, 1e-3f);
}

TEST(LauncherList, IndexesOutsideTheListAndAnEmptyListAreSafe) {
    Engine engine;
    LauncherList empty;
    EXPECT_EQ(launcherAt(empty, 0), nullptr);
    EXPECT_EQ(nextLauncherIndex(empty, 0), 0);
    LauncherList list;
    for (int i = 0; i < 3; ++i) list.emplace_back(&GameObject::create("L").addComponent<BeamLauncher>());
    EXPECT_EQ(launcherAt(list, -1), nullptr);
    EXPECT_EQ(launcherAt(list, 3), nullptr);
    EXPECT_EQ(nextLauncherIndex(list, 2), 0);
    // An index outside the list starts again at 0. Plain wrapping would give (7 + 1) % 3 = 2
    // instead.
    EXPECT_EQ(nextLauncherIndex(list, 7), 0);
    setActiveOnly(list, 1);
    EXPECT_FALSE(list[0]->active);
    EXPECT_TRUE(list[1]->active);
    // An index outside the list selects nothing, yet still switches off the launcher that was
    // active.
    setActiveOnly(list, 9);
    EXPECT_FALSE(list[1]->active);
}
