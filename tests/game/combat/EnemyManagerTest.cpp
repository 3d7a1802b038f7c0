/*
 * Watches an EnemyManager run a fight: enemies circle, take turns to wind up and punch, and the
 * game manager is told when none is left. The manager works over time, so the tests run frames and
 * sample the enemies' flags between them instead of calling it step by step. Where a fight must
 * outlast many punches the hero is given 100000 health. The later tests fell or destroy enemies
 * and check that the group, the hero's events and the corpses themselves cope with it.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/DamageManager.h"
#include "tests/game/combat/FightFixture.h"

using namespace bm;
using Fight = bm::test::FightFixture;

TEST_F(Fight, EnemiesCircleFromTheirFirstFrames) {
    gang({{0.f, 0.f, 5.f}, {5.f, 0.f, 0.f}});
    frames(1);
    for (EnemyScript* e : enemies) {
        EXPECT_TRUE(e->isMoving);
        // The sideways direction may be either +1 or -1, so only its size is checked.
        EXPECT_EQ(std::abs(e->moveDirection.x), 1.f);
    }
}

TEST_F(Fight, OneEnemyAtATimeWindsUpWalksInAndPunches) {
    gang({{0.f, 0.f, 6.f}, {6.f, 0.f, 0.f}, {-6.f, 0.f, 0.f}});
    int mostWinding = 0, punches = 0;
    const int hp = combat->getComponent<DamageManager>()->HP;
    // 500 frames make ten seconds. Sampling after each one catches two enemies winding up together
    // even if they overlap for a single frame.
    for (int i = 0; i < 500; ++i) {
        frames(1);
        int winding = 0;
        for (EnemyScript* e : enemies) winding += e->isPreparingAttack;
        mostWinding = std::max(mostWinding, winding);
        // This is the health lost so far, not a number of blows; the test only needs it to be
        // above zero.
        punches = hp - combat->getComponent<DamageManager>()->HP;
    }
    EXPECT_EQ(mostWinding, 1);
    EXPECT_GT(punches, 0);  // someone reached the hero and landed a punch in ten seconds
    EXPECT_EQ(fights->fightsOver, 0);
}

TEST_F(Fight, TheFightsEndIsReportedOnceWhenNoEnemyIsAvailable) {
    for (int count : {1, 3}) {
        SCOPED_TRACE(count);
        // The counter belongs to the fixture and would otherwise carry the first fight's report
        // into the second.
        fights->fightsOver = 0;
        std::vector<Vec3> at;
        for (int i = 0; i < count; ++i) at.push_back({static_cast<float>(i) * 3.f, 0.f, 8.f});
        gang(at);
        combat->getComponent<DamageManager>()->HP = 100000;  // the hero outlasts every turn
        seconds(12.0);  // a lone enemy takes turn after turn: no end while it stands
        EXPECT_EQ(fights->fightsOver, 0);
        for (EnemyScript* e : enemies) e->Death();
        // Much longer than the report needs, so that a second one would be caught as well.
        seconds(12.0);
        EXPECT_EQ(fights->fightsOver, 1);
        for (EnemyScript* e : enemies) destroy(e->gameObject());
        destroy(group->gameObject());
        enemies.clear();
        frames(1);
    }
}

TEST_F(Fight, AnEnemyFelledBeforeItsGroupWakesIsNeverPickedNorWaitedFor) {
    // A group held back until the hero comes near wakes only then; one of its enemies may
    // have been felled meanwhile.
    Scene& scene = engine->scenes().activeScene();
    GameObject& groupObject = scene.createGameObject("HeldGang");
    // Switched off before the manager is added, so it cannot wake until the test turns the object
    // on.
    groupObject.setActive(false);
    auto& held = groupObject.addComponent<EnemyManager>();
    for (float x : {0.f, 3.f}) {
        GameObject& enemy = content::buildStreetEnemy(scene, {x, 0.f, 8.f}, static_cast<int>(x));
        // Both entries carry the same flag, and nothing here changes it when the first enemy
        // falls. The group has to discover that for itself on waking.
        held.allEnemies.push_back({enemy.getComponent<EnemyScript>(), true});
    }
    held.allEnemies[0].enemyScript->getComponent<DamageManager>()->ApplyDamage(100);
    seconds(4.0);  // its body is cleared away
    groupObject.setActive(true);
    combat->enemyManager = &held;
    EXPECT_EQ(held.AvailableEnemyCount(), 1);
    // The pick is random, so one draw proves little. If the felled enemy were still an even
    // chance, ten draws would all miss it only once in 1024.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(held.RandomEnemy(), held.allEnemies[1].enemyScript.get());
    combat->getComponent<DamageManager>()->HP = 100000;
    held.allEnemies[1].enemyScript->getComponent<DamageManager>()->ApplyDamage(100);
    seconds(4.0);
    EXPECT_EQ(fights->fightsOver, 1) << "the fight ends with the last one standing";
}

TEST_F(Fight, AnAttackerDestroyedMidTurnEndsTheWaitAndTheOthersGoOn) {
    gang({{0.f, 0.f, 8.f}, {8.f, 0.f, 0.f}});
    combat->getComponent<DamageManager>()->HP = 100000;
    EnemyScript* attacker = nullptr;
    for (int i = 0; i < 200 && !attacker; ++i) {
        frames(1);
        for (EnemyScript* e : enemies)
            if (e->isPreparingAttack) attacker = e;
    }
    ASSERT_NE(attacker, nullptr);
    // Chosen before the attacker is destroyed; from then on the attacker's pointer must not be
    // followed.
    EnemyScript* other = attacker == enemies[0] ? enemies[1] : enemies[0];
    destroy(attacker->gameObject());
    bool otherTookATurn = false;
    // Allows up to eight seconds for the next turn and stops as soon as it begins. A manager still
    // waiting for the destroyed attacker would use up the whole loop.
    for (int i = 0; i < 400 && !otherTookATurn; ++i) {
        frames(1);
        otherTookATurn = other->isPreparingAttack;
    }
    EXPECT_TRUE(otherTookATurn);
}

TEST_F(Fight, ADestroyedEnemyLeavesNoListenerBehind) {
    gang({{0.f, 0.f, 3.f}, {0.f, 0.f, -3.f}});
    EXPECT_EQ(combat->OnHit.listenerCount(), 2);
    destroy(enemies[0]->gameObject());
    frames(1);
    for (EnemyEvent* event : {&combat->OnHit, &combat->OnTrajectory, &combat->OnCounterAttack})
        EXPECT_EQ(event->listenerCount(), 1);
    // A listener left by the destroyed enemy would be called here on an object that is gone.
    combat->OnHit.invoke(*enemies[1]);
    EXPECT_EQ(group->AliveEnemyCount(), 1);
    EXPECT_EQ(combat->ClosestCounterEnemy(), enemies[1]);
}

TEST_F(Fight, ACorpseIsNeitherTurnedNorHeldAtItsHeight) {
    gang({{0.f, 0.f, 3.f}});
    EnemyScript& e = *enemies.front();
    e.Death();
    // A turn and a height that a living enemy's update would correct, so two frames are enough to
    // show whether the corpse is still being steered.
    e.transform().setEulerAngles({0.f, 90.f, 0.f});
    e.transform().setPosition({0.f, -0.5f, 3.f});
    frames(2);
    EXPECT_NEAR(e.transform().position().y, -0.5f, 1e-4f);
    EXPECT_NEAR(e.transform().eulerAngles().y, 90.f, 1e-3f);
}

TEST_F(Fight, AnEnemysRagdollIsMadeWhenItFallsAndNotBefore) {
    gang({{0.f, 0.f, 3.f}});
    EnemyScript& e = *enemies.front();
    frames(5);
    EXPECT_TRUE(e.gameObject().getComponentsInChildren<Rigidbody>(true).empty())
        << "a living enemy has no bodies for the physics to move with its bones";
    e.getComponent<DamageManager>()->ApplyDamage(100);
    const auto bodies = e.gameObject().getComponentsInChildren<Rigidbody>(true);
    // Stops the test here when bodies are missing, because front() below needs at least one.
    ASSERT_GE(bodies.size(), 10u);
    for (const Rigidbody* body : bodies) EXPECT_FALSE(body->isKinematic());
    const float hips = bodies.front()->transform().position().y;
    // Short enough that the corpse has not yet been cleared away, so the body pointers are still
    // good.
    seconds(1.0);
    EXPECT_LT(bodies.front()->transform().position().y, hips - 0.3f) << "it falls as a ragdoll";
}
