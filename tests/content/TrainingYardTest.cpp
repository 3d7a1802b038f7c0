/*
 * These tests play the hero in a small training yard with simulated input and check how its
 * targets respond: a dummy that falls as a ragdoll, a parked car that is thrown, a gang that
 * fights back, and the hero's own death and restart. Each test places the hero, sends taps, holds
 * or direct damage, steps a number of frames and then reads health, physics and scene objects. Two
 * helpers measure the results, one the lowest bone of a ragdoll and the other the pickups dropped
 * near a spot. Waits are counted in frames, 140 of them making 2.8 s, so the frame numbers are
 * tied to the delays in the game code.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/scenes/HeroTestYard.h"
#include "engine/core/Clock.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/CombatScript.h"
#include "game/combat/DamageManager.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/EnemyScript.h"
#include "tests/game/player/HeroPlayFixture.h"

using namespace bm;
using TrainingYard = bm::test::HeroPlayFixture;

namespace {

// The lowest point of the bone colliders' cores (a capsule's axis, a box's or sphere's centre):
// below 0 a bone has gone into the ground.
float lowestBone(const GameObject& dummy) {
    // Starts far above any real height so that the first bone replaces it. A dummy without bone
    // colliders would return this value and pass a check against sinking, but fail one for lying
    // low.
    float lowest = 1e9f;
    for (Collider* c : dummy.getComponentsInChildren<Collider>(true)) {
        if (c == dummy.getComponent<Collider>()) continue;  // the living body's controller
        const Transform& t = c->transform();
        if (auto* capsule = dynamic_cast<CapsuleCollider*>(c)) {
            // A capsule's height includes its round ends, so the axis reaches half the height less
            // the radius each way: height 0.4 and radius 0.1 give 0.1 on either side of the
            // centre. Both ends are turned into world space, since a fallen limb may have either
            // one lowest.
            const float half = capsule->height() * 0.5f - capsule->radius();
            for (float end : {-half, half})
                lowest = std::min(lowest, t.transformPoint(capsule->center() + Vec3(0.f, end, 0.f)).y);
        } else {
            lowest = std::min(lowest, t.position().y);
        }
    }
    return lowest;
}

// Counts dropped coins and health together, since either may fall. The names must match exactly,
// with the "(Clone)" an instantiated copy carries, and the distance of half a metre includes
// height.
int pickupsNear(Vec3 where) {
    int n = 0;
    for (GameObject* o : detail::allObjects(false)) {
        const bool pickup = o->name() == "CoinDrop(Clone)" || o->name() == "HealthDrop(Clone)";
        n += pickup && glm::length(o->transform().position() - where) < 0.5f;
    }
    return n;
}

}  // namespace

TEST_F(TrainingYard, AKickDropsTheDummyAsARagdollThatComesToRestOnTheGroundAndIsGoneAfterThreeSeconds) {
    // Held as a Ref because the dummy is looked at until after it is cleared; it ends up inactive,
    // not destroyed, so it can still be read at the end.
    const Ref<GameObject> dummy = GameObject::find("TrainingDummy");
    ASSERT_TRUE(dummy);
    auto* health = dummy->getComponent<DamageManager>();
    standAt(content::kHeroTestDummy + Vec3(0.f, 0.f, -1.1f), 0.f);
    auto* joint = dummy->getComponentInChildren<CharacterJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_TRUE(joint->isJoined());

    tap("superkick");
    frames(2);
    EXPECT_TRUE(health->nowapawn) << "a kick fells a street fighter at once, whatever its health";
    EXPECT_FALSE(health->healthbar->transform().parent()->gameObject().activeSelf());
    float lowest = 1e9f;
    float fastest = 0.f;
    for (int frame = 0; frame < 138; ++frame) {  // to 2.8 s after the kick
        frames(1);
        lowest = std::min(lowest, lowestBone(*dummy));
        // The lowest point is followed through the whole fall, but speed is taken only on the last
        // frame, 137, because the bones need to be at rest only by then.
        if (frame < 137) continue;
        for (Rigidbody* bone : dummy->getComponentsInChildren<Rigidbody>())
            fastest = std::max(fastest, glm::length(bone->velocity()));
    }
    // The 2 cm of slack allows for the small overlap a physics contact may have.
    EXPECT_GT(lowest, -0.02f) << "no bone went into the ground";
    EXPECT_LT(lowestBone(*dummy), 0.3f) << "it lies on the ground";
    EXPECT_LT(fastest, 0.2f) << "at rest before it is cleared away";
    EXPECT_EQ(pickupsNear(content::kHeroTestDummy), 1);
    // 140 frames have run since the kick; 15 more make 155, or 3.1 s, just past the 3 s at which
    // the body goes.
    frames(15);
    EXPECT_FALSE(dummy->activeSelf());
}

TEST_F(TrainingYard, ACarRunIntoAtASprintIsThrownAsAWreckAndIsGoneASecondLater) {
    // The wreck is destroyed, unlike the dummy, so this Ref itself turns false and is what the
    // check near the end reads.
    const Ref<GameObject> car = GameObject::find("ParkedCar");
    ASSERT_TRUE(car);
    Transform* runVolumeAt = hero->transform().find("RunHitt");
    ASSERT_NE(runVolumeAt, nullptr);
    GameObject* runVolume = &runVolumeAt->gameObject();
    standAt(content::kHeroTestCar + Vec3(0.f, 0.f, -9.f), 0.f);  // the sprint runs along the view
    axis("Vertical", 1.f);
    // Walks first, to show that the RunHitt volume stays off and the car unharmed without the
    // sprint. The 9 m run-up leaves room for this before the car is reached.
    frames(20);
    EXPECT_FALSE(runVolume->activeSelf()) << "a walk bowls nobody over";
    EXPECT_FALSE(car->getComponent<DamageManager>()->nowapawn);
    hold("Sprint");
    // Sprints until the car is wrecked, for 120 frames at most. The volume is checked before the
    // key is let go, while the sprint still keeps it on.
    for (int frame = 0; frame < 120 && !car->getComponent<DamageManager>()->nowapawn; ++frame) frames(1);
    EXPECT_TRUE(runVolume->activeSelf());
    letGo("Sprint");
    axis("Vertical", 0.f);
    ASSERT_TRUE(car->getComponent<DamageManager>()->nowapawn);
    frames(2);
    EXPECT_GT(glm::length(car->getComponent<Rigidbody>()->velocity()), 10.f) << "thrown";
    EXPECT_EQ(pickupsNear(content::kHeroTestCar), 1);
    EXPECT_NE(GameObject::find("Explosion(Clone)"), nullptr);
    frames(50);
    EXPECT_FALSE(car);
    auto* slider = GameObject::find("HealthSlider")->getComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 100.f) << "the hero is unhurt";
}

TEST_F(TrainingYard, AHeroWhoDiesInTheYardIsOfferedToStartOver) {
    auto* health = hero->getComponent<DamageManager>();
    health->ApplyDamage(100);
    EXPECT_TRUE(animator->isName("dead"));
    GameObject* panel = GameObject::find("failpanel");
    ASSERT_NE(panel, nullptr) << "the failure panel shows";
    frames(5);
    EXPECT_EQ(Time::timeScale(), 0.f);
    // Tells a rebuilt yard from a healed hero: after Restart the old object must be gone, and a
    // new one with full health is looked up by name.
    const Ref<GameObject> oldHero = hero;
    ASSERT_TRUE(engine.system<UiSystem>()->press("Restart"));
    frames(2);
    EXPECT_FALSE(oldHero);
    GameObject* fresh = GameObject::find("Hero");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getComponent<DamageManager>()->HP, 100);
    EXPECT_EQ(GameObject::find("failpanel"), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(TrainingYard, ACopiedDummyHasItsOwnRagdollJoinedToItsOwnBones) {
    GameObject* original = GameObject::find("TrainingDummy");
    ASSERT_NE(original, nullptr);
    GameObject& copy = instantiate(*original, content::kHeroTestDummy + Vec3(-3.f, 0.f, 0.f),
                                   original->transform().rotation());
    frames(2);
    const auto joints = copy.getComponentsInChildren<CharacterJoint>();
    ASSERT_EQ(joints.size(), 10u);
    for (CharacterJoint* joint : joints) {
        EXPECT_TRUE(joint->isJoined());
        // A copy whose joints still pointed at the original's bones would tie the two ragdolls
        // together, so every connected body must lie under the copy's own transform.
        EXPECT_TRUE(joint->connectedBody->transform().isChildOf(copy.transform()))
            << joint->gameObject().name();
    }
    copy.getComponent<DamageManager>()->ApplyDamage(100);
    // 100 frames are 2 s: long enough to fall, and short of the 3 s after which a felled dummy is
    // cleared away.
    frames(100);
    EXPECT_GT(lowestBone(copy), -0.02f);
    EXPECT_LT(lowestBone(copy), 0.3f) << "the copy falls too";
    EXPECT_TRUE(original->getComponent<DamageManager>()->HP == 100) << "the original stands";
}

TEST_F(TrainingYard, TheGangTakesOnAHeroWhoWalksUpAndTheComboAndTheCounterReachIt) {
    auto* combat = hero->getComponent<CombatScript>();
    // 4.5 m to the west and turned 90 degrees, so that he looks east at the gang.
    standAt(content::kHeroTestGang + Vec3(-4.5f, 0.f, 0.f), 90.f);  // inside its 5 m
    ASSERT_TRUE(combat->enemyManager) << "the fight starts";
    EnemyManager& gang = *combat->enemyManager;
    ASSERT_EQ(gang.allEnemies.size(), 3u);
    auto enemy = [&gang](size_t i) { return gang.allEnemies[i].enemyScript.get(); };
    std::vector<Vec3> before;
    for (size_t i = 0; i < 3; ++i) before.push_back(enemy(i)->transform().position());
    frames(30);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_GT(glm::length(enemy(i)->transform().position() - before[i]), 0.2f) << "they circle";

    // Adds up the health of all three, because the test does not settle which of them the combo
    // picks; a single blow shows as 20 off the total.
    auto health = [&] {
        int total = 0;
        for (size_t i = 0; i < 3; ++i) total += enemy(i)->dm->HP;
        return total;
    };
    const int full = health();
    const Vec3 from = position();
    tap("combo");
    frames(40);
    EXPECT_EQ(health(), full - 20) << "the blow lands on one of them";
    EXPECT_GT(glm::length(position() - from), 0.3f) << "he dashed at it";

    // The attack comes in the gang's own time, so the wait ends when one starts winding up, or
    // after 400 frames, 8 s.
    for (int frame = 0; frame < 400 && !gang.AnEnemyIsPreparingAttack(); ++frame) frames(1);
    ASSERT_TRUE(gang.AnEnemyIsPreparingAttack()) << "one takes its turn";
    EnemyScript* windingUp = nullptr;
    for (size_t i = 0; i < 3; ++i)
        if (enemy(i)->isPreparingAttack) windingUp = enemy(i);
    tap("Counter");
    EXPECT_FALSE(windingUp->isPreparingAttack) << "countered";
    // Either flag will do: the counter may still be under way or may already have passed into the
    // hero's own attack.
    EXPECT_TRUE(combat->isCountering || combat->isAttackingEnemy);
}
