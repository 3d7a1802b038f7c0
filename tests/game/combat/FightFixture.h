#pragma once
// A fight on open ground: the hero (his animator, audio, health and CombatScript, a camera
// on his pivot) and a group of street enemies placed by the test, with a game manager that
// counts the fights it is told are over. Frames are 0.02 s.
#include <gtest/gtest.h>

#include <vector>

#include "content/combat/StreetEnemy.h"
#include "content/hero/HeroAnimatorController.h"
#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/combat/CombatScript.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/EnemyScript.h"
#include "tests/game/combat/HealthFixture.h"

namespace bm::test {

struct FightCountingManager : CountingManager {
    int fightsOver = 0;
    void EnemyFinished() override { ++fightsOver; }
};

struct FightFixture : HealthFixture {
    FightCountingManager* fights = nullptr;
    CombatScript* combat = nullptr;
    Camera* camera = nullptr;
    GameObject* pivot = nullptr;
    EnemyManager* group = nullptr;
    std::vector<EnemyScript*> enemies;

    FightFixture() {
        Random::initState(7);
        engine->scenes().addToBuild("Fight", [](Scene&) {});
        engine->scenes().loadScene(0);
        GameObject& o = GameObject::create("Korvath_MyGameManager");
        fights = &o.addComponent<FightCountingManager>();
        GameObject& hero = GameObject::create("Hero");
        hero.setTag("Player");
        hero.addComponent<Animator>().setController(content::makeHeroAnimatorController());
        hero.addComponent<AudioSource>().playOnAwake = false;
        hero.addComponent<DamageManager>().HP = 100;
        combat = &hero.addComponent<CombatScript>();
        pivot = &GameObject::create("pivot");
        camera = &pivot->addComponent<Camera>();
        camera->fieldOfView = 45.f;
        combat->pivot_cam = pivot;
        combat->attackCooldown = 0.5f;
    }

    // A group with enemies at these places (their health `hp`), handed to the hero's combat.
    void gang(const std::vector<Vec3>& at, int hp = 100) {
        group = &content::addStreetGang(engine->scenes().activeScene(), "Gang", Vec3(0.f), at);
        for (const EnemyStruct& e : group->allEnemies) {
            enemies.push_back(e.enemyScript.get());
            e.enemyScript->getComponent<DamageManager>()->HP = hp;
        }
        combat->enemyManager = group;
        frames(1);
    }
    float timeScale() const { return Time::timeScale(); }
};

}  // namespace bm::test
