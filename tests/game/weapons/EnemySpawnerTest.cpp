/*
 * Runs an enemy spawner in an empty scene and checks when its copies appear, how strong they are,
 * how many may exist and where they land. The fixture fills the spawner's settings before the
 * first frame. The tests then either let 0.02 s frames add up to the real delays or set
 * timeSpawnTemp far back to make a spawn due at once, and they find the copies by the template's
 * tag.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/combat/DamageManager.h"
#include "game/weapons/EnemySpawner.h"
#include "kits/weapons/ScoreReward.h"

using namespace bm;

namespace {

struct Spawner : testing::Test {
    Engine engine;
    GameObject* original = nullptr;
    EnemySpawner* spawner = nullptr;

    Spawner() {
        installEngineSystems(engine);
        Random::initState(3);
        engine.scenes().addToBuild("Range", [](Scene&) {});
        engine.scenes().loadScene(0);
        // The template carries the Enemy tag too, yet spawned() must not return it, or the counts
        // would be one too high.
        original = &engine.scenes().activeScene().createTemplate("Target");
        original->setTag("Enemy");
        original->addComponent<DamageManager>().HP = 30;
        original->addComponent<weaponkit::ScoreReward>().moneyReward = 5;
        GameObject& o = GameObject::create("EnemySpawner");
        spawner = &o.addComponent<EnemySpawner>();
        spawner->ObjectSpawn = original;
        spawner->ObjectCount = 100.f;
        spawner->Radiun = 4;
    }
    // Adding 0.5 rounds to the nearest frame, so 22.9 s gives 1145 frames even if the division
    // lands just below.
    void seconds(double s) { engine.run(static_cast<int>(s / 0.02 + 0.5), 0.02); }
    static std::vector<GameObject*> spawned() { return GameObject::findGameObjectsWithTag("Enemy"); }
};

}  // namespace

TEST_F(Spawner, TheFirstComesAfterTwentyThreeSecondsThenOneEveryTwenty) {
    seconds(22.9);
    EXPECT_EQ(spawned().size(), 0u);
    seconds(0.2);
    EXPECT_EQ(spawned().size(), 1u);
    seconds(19.8);
    EXPECT_EQ(spawned().size(), 1u);
    seconds(0.2);
    EXPECT_EQ(spawned().size(), 2u);
}

TEST_F(Spawner, EachIsTougherAndWorthMoreThanTheOneBefore) {
    struct Case {
        int before, hp, money;
    };
    engine.frame(0.02);  // started
    // The 1st, the 11th, the 21st and the 31st.
    for (const Case c : {Case{0, 30, 5}, Case{10, 47, 6}, Case{20, 64, 7}, Case{30, 81, 8}}) {
        SCOPED_TRACE(c.before);
        // Ten spawned before add 17 HP and 1 to the reward, so 20 before give 30 + 34 = 64 HP and
        // 5 + 2 = 7.
        spawner->numberOfSpawned = c.before;
        spawner->timeSpawnTemp = -1000.f;
        engine.frame(0.02);
        ASSERT_EQ(spawned().size(), 1u);
        GameObject* newest = spawned().front();
        EXPECT_EQ(newest->getComponent<DamageManager>()->HP, c.hp);
        EXPECT_EQ(newest->getComponent<weaponkit::ScoreReward>()->moneyReward, c.money);
        destroy(*newest);
        engine.frame(0.02);
    }
}

TEST_F(Spawner, NoneComesWhileTheCountIsReached) {
    spawner->ObjectCount = 2.f;
    // 103.1 s has room for spawns at 23, 43, 63, 83 and 103 s; the cap of 2 holds back the last
    // three.
    seconds(23.1 + 20 * 4);
    EXPECT_EQ(spawned().size(), 2u);
    destroy(*spawned().front());
    seconds(20.1);
    EXPECT_EQ(spawned().size(), 2u);
}

TEST_F(Spawner, PlacesAndScalesWithinTheSquareAndNeverAtZeroScale) {
    spawner->transform().setPosition({10.f, 5.f, -3.f});
    spawner->ScaleMult = 2.f;
    std::set<int> steps;
    engine.frame(0.02);  // started
    for (int i = 0; i < 200; ++i) {
        spawner->timeSpawnTemp = -1000.f;
        engine.frame(0.02);
    }
    for (GameObject* o : spawned()) {
        const Vec3 p = o->transform().position();
        EXPECT_EQ(p.y, 10.f) << "twice the spawner's height";
        // Radiun is 4 around x = 10 and z = -3, which gives 6 to 14 and -7 to 1, upper ends
        // excluded.
        EXPECT_GE(p.x, 6.f);
        EXPECT_LT(p.x, 14.f);
        EXPECT_GE(p.z, -7.f);
        EXPECT_LT(p.z, 1.f);
        const float s = o->transform().localScale().x;
        EXPECT_GT(s, 0.f);
        EXPECT_LE(s, 1.98f + 1e-5f);
        // Turns the scale back into its step number, from 1 for 0.02 to 99 for 1.98; rounding
        // hides float error.
        steps.insert(static_cast<int>(std::lround(s / 0.02f)));
    }
    EXPECT_GT(steps.size(), 40u) << "scales in steps of 0.02";
    EXPECT_EQ(*steps.begin() >= 1, true);
}
