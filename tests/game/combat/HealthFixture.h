#pragma once
// A headless engine on an in-memory store, with a game manager that counts what the health
// component asks of it, and builders of the objects that can be hurt. Frames are 0.02 s: one
// fixed step each.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/EngineSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "game/combat/DamageManager.h"
#include "game/world/Korvath_MyGameManager.h"
#include "tests/support/LoggedWarnings.h"

namespace bm::test {

// The open world's manager with the police hook and the failure counted.
struct CountingManager : Korvath_MyGameManager {
    int offences = 0;
    int failures = 0;
    void ChasePoliceProgress() override { ++offences; }
    void failing() override { ++failures; }
};

struct HealthFixture : testing::Test {
    std::unique_ptr<Engine> engine;
    CountingManager* gm = nullptr;

    HealthFixture() {
        Prefs::use(std::make_shared<MemoryPrefStore>());
        Prefs::setInt("first", 1);
        Log::setEcho(false);
        engine = std::make_unique<Engine>();
        installEngineSystems(*engine);
    }
    ~HealthFixture() override {
        engine.reset();
        Log::setEcho(true);
        Prefs::use(nullptr);
    }

    void frames(int n) { engine->run(n, 0.02); }
    void seconds(double s) { frames(static_cast<int>(s / 0.02 + 0.5)); }

    // A live game manager with two pickups to drop and the three sounds.
    CountingManager& manager(int props = 2) {
        GameObject& o = GameObject::create("Korvath_MyGameManager");
        gm = &o.addComponent<CountingManager>();
        for (int i = 0; i < props; ++i) {
            GameObject& prop = engine->scenes().activeScene().createTemplate("Prop" + std::to_string(i));
            gm->SpawnProp.emplace_back(&prop);
        }
        GameObject& hero = GameObject::create("HeroSound");
        hero.addComponent<AudioSource>().playOnAwake = false;
        gm->Hero_Player = &hero;
        gm->mysound = {SoundSynth::coinChime(), SoundSynth::uiBeep(), SoundSynth::explosion()};
        return *gm;
    }
    static DamageManager& hurtable(const std::string& tag, int hp = 100) {
        GameObject& o = GameObject::create(tag + "Object");
        o.setActive(false);  // created with this health, as a scene would
        o.setTag(tag);
        auto& health = o.addComponent<DamageManager>();
        health.HP = hp;
        o.setActive(true);
        return health;
    }
    // Copies of the manager's pickups made so far.
    static int drops() {
        int n = 0;
        for (GameObject* o : detail::allObjects(true))
            n += o->name() == "Prop0(Clone)" || o->name() == "Prop1(Clone)";
        return n;
    }
};

}  // namespace bm::test
