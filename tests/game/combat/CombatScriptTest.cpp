/*
 * Drives the hero's CombatScript through whole exchanges and checks what it picks, locks, slows
 * and hurts. A test places its enemies with gang(), which also hands the group to the hero, then
 * calls OnAttack, OnCounter or HitEvent itself and runs frames until the holds expire. The tests
 * read the script's public state directly, so each check depends on the calls made just before it.
 * Tests that loop over several fights must tear one down before building the next.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/game/combat/FightFixture.h"

using namespace bm;
using Fight = bm::test::FightFixture;

namespace {

// The index is not checked, so animationCount must lie inside attacks when this is called.
const char* current(const CombatScript& c) {
    return c.attacks[static_cast<size_t>(c.animationCount)].c_str();
}

}  // namespace

TEST_F(Fight, NearAttacksRunThroughTheComboAndAFarOneRepeatsItsEntry) {
    std::vector<std::string> played;
    for (int i = 0; i < 4; ++i) {
        combat->Attack(nullptr, 5.f);
        played.push_back(current(*combat));
    }
    EXPECT_EQ(played, (std::vector<std::string>{"AirKick2", "AirPunch", "AirKick3", "AirKick"}));
    combat->Attack(nullptr, 40.f);
    EXPECT_STREQ(current(*combat), "AirKick");
}

TEST_F(Fight, TheFieldOfViewWidensForANearAttackAndNarrowsForAFarOne) {
    struct Case {
        float before, distance, after;
    };
    // Only 45 is widened and only 70 is narrowed. A view of 30 stays at 30 for both distances, so
    // setting the field without looking at its present value would fail here.
    for (const Case c : {Case{45.f, 5.f, 70.f}, Case{70.f, 50.f, 45.f}, Case{70.f, 5.f, 70.f},
                         Case{30.f, 5.f, 30.f}, Case{30.f, 50.f, 30.f}}) {
        camera->fieldOfView = c.before;
        combat->Attack(nullptr, c.distance);
        EXPECT_EQ(camera->fieldOfView, c.after) << c.before << " at " << c.distance;
    }
}

TEST_F(Fight, AnAttackDuringTheHoldIsDroppedNotQueued) {
    gang({{0.f, 0.f, 3.f}});
    combat->OnAttack();
    EXPECT_TRUE(combat->isAttackingEnemy);
    const int afterFirst = combat->animationCount;
    // Five frames are 0.1 s, still inside the 0.5 s cooldown the fixture sets; the 0.6 s below
    // carries the fight past it.
    frames(5);
    combat->OnAttack();
    EXPECT_EQ(combat->animationCount, afterFirst);
    seconds(0.6);
    EXPECT_FALSE(combat->isAttackingEnemy);
    combat->OnAttack();
    // One step on from the first attack, so the press made during the hold never counted. The
    // remainder wraps the four-entry combo.
    EXPECT_EQ(combat->animationCount, (afterFirst + 1) % 4);
}

TEST_F(Fight, TheLastHitNeedsTheOnlyEnemyLeftAtFiftyHealthOrLess) {
    struct Case {
        int hp, enemies;
        bool last;
    };
    // One health point above the limit, or one more enemy standing, is enough to refuse the last
    // hit.
    for (const Case c : {Case{50, 1, true}, Case{51, 1, false}, Case{50, 2, false}}) {
        std::vector<Vec3> at = {{0.f, 0.f, 3.f}};
        if (c.enemies == 2) at.push_back({0.f, 0.f, -6.f});
        gang(at, c.hp);
        // No attack has run here to choose a target, so the test locks one itself.
        combat->lockedTarget = enemies.front();
        EXPECT_EQ(combat->isLastHit(), c.last) << c.hp << " health, " << c.enemies << " enemies";
        for (EnemyScript* e : enemies) destroy(e->gameObject());
        destroy(group->gameObject());
        // gang() only appends to this list, so without clearing it front() would still be the
        // previous case's destroyed enemy.
        enemies.clear();
        frames(1);
    }
}

TEST_F(Fight, TheFinalBlowSlowsTimeOnlyUntilTheHoldEndsAndRaisesTheCamera) {
    gang({{0.f, 0.f, 3.f}}, 50);
    combat->OnAttack();
    EXPECT_EQ(timeScale(), 0.5f);
    EXPECT_EQ(pivot->transform().localPosition(), CombatScript::kFinalBlowCamera);
    frames(3);  // the 0.01 s hold is over: the attack's reset comes first
    EXPECT_EQ(timeScale(), 1.f);
    EXPECT_FALSE(combat->isAttackingEnemy);
    seconds(2.1);
    EXPECT_EQ(timeScale(), 1.f);
    EXPECT_EQ(pivot->transform().localPosition(), CombatScript::kFinalBlowCamera);
}

TEST_F(Fight, APauseDuringTheFinalBlowStaysPaused) {
    gang({{0.f, 0.f, 3.f}}, 50);
    combat->OnAttack();
    Time::setTimeScale(0.f);  // the pause panel
    // Frames keep running while the scale is zero, so anything that put the scale back at the end
    // of the blow would show here.
    seconds(3.0);
    EXPECT_EQ(timeScale(), 0.f);
    EXPECT_TRUE(combat->isAttackingEnemy);  // held by the pause too
    Time::setTimeScale(1.f);
}

TEST_F(Fight, TheCounterDodgesTheClosestWindingUpEnemyWithinReachOrElseAttacksIt) {
    struct Case {
        std::vector<float> distances;  // along z; every one winds up
        std::vector<bool> winding;
        int target;
        bool dodges;
    };
    // With both winding up at 1.8 and 1.5, the nearer is dodged. At 2.5 the enemy is too far to
    // dodge and is attacked. One winding up at 120 is ignored in favour of the idle one at 4.
    for (const Case& c :
         {Case{{1.8f, 1.5f}, {true, true}, 1, true}, Case{{2.5f, 6.f}, {true, false}, 0, false},
          Case{{4.f, 120.f}, {false, true}, 0, false}}) {
        std::vector<Vec3> at;
        for (float d : c.distances) at.push_back({0.f, 0.f, d});
        gang(at);
        for (size_t i = 0; i < enemies.size(); ++i) enemies[i]->isPreparingAttack = c.winding[i];
        combat->OnCounter();
        EXPECT_EQ(combat->lockedTarget.get(), enemies[static_cast<size_t>(c.target)]) << c.distances[1];
        EXPECT_EQ(combat->isCountering, c.dodges);
        EXPECT_EQ(combat->isAttackingEnemy, !c.dodges);
        EXPECT_FALSE(enemies[static_cast<size_t>(c.target)]->isPreparingAttack);  // its wind-up dropped
        seconds(1.0);
        for (EnemyScript* e : enemies) destroy(e->gameObject());
        destroy(group->gameObject());
        enemies.clear();
        frames(1);
        // The distances are measured from the origin, so the hero must be back there before the
        // next case.
        combat->transform().setPosition(Vec3(0.f));
    }
}

TEST_F(Fight, WithoutAGroupABlowLandsOnNoOneAndACounterDoesNothing) {
    gang({{0.f, 0.f, 3.f}});
    combat->OnAttack();
    seconds(1.0);
    // Read after the first attack, so only the blow struck without a group is measured.
    const int hp = enemies.front()->dm->HP;
    // The fight is over for the hero (no group) but the old target is still locked.
    combat->enemyManager = nullptr;
    enemies.front()->isPreparingAttack = true;
    combat->OnCounter();
    EXPECT_FALSE(combat->isCountering);
    combat->OnAttack();
    combat->HitEvent();
    EXPECT_EQ(enemies.front()->dm->HP, hp);
    EXPECT_FALSE(combat->isLastHit());
}

TEST_F(Fight, ABeatenHeroTakesNoAttackOrCounter) {
    gang({{0.f, 0.f, 1.5f}});
    // Set directly rather than through ApplyDamage, so no death handling runs and the health value
    // alone must block both moves.
    combat->getComponent<DamageManager>()->HP = 0;
    enemies.front()->isPreparingAttack = true;
    combat->OnAttack();
    combat->OnCounter();
    EXPECT_FALSE(combat->isAttackingEnemy);
    EXPECT_FALSE(combat->isCountering);
}

TEST_F(Fight, ALandedBlowHurtsTheLockedEnemyByItsOwnDamage) {
    gang({{0.f, 0.f, 3.f}});
    combat->OnAttack();
    EXPECT_TRUE(enemies.front()->isLockedTarget);
    combat->HitEvent();
    // The loss comes from the damage field of the enemy being struck, not from a value on the
    // hero.
    EXPECT_EQ(enemies.front()->dm->HP, 100 - enemies.front()->damage);
    EXPECT_TRUE(enemies.front()->isStunned);
    EXPECT_FALSE(enemies.front()->isLockedTarget);
}

TEST_F(Fight, AnEnemyPunchLandsOnlyWhenTheHeroIsFree) {
    gang({{0.f, 0.f, 1.5f}});
    auto& health = *combat->getComponent<DamageManager>();
    // Set by hand, with no attack running, so this flag alone decides whether the punch lands: the
    // first costs nothing, the second takes 50.
    combat->isAttackingEnemy = true;
    enemies.front()->HitEvent();
    EXPECT_EQ(health.HP, 100);
    combat->isAttackingEnemy = false;
    enemies.front()->HitEvent();
    EXPECT_EQ(health.HP, 50);
}
