#pragma once
// The "HeroTest" scene loaded in an engine with the game's systems, run frame by frame.
// Frames are 0.02 s, so at time scale 1 every frame has exactly one physics step. Saved
// progress lives in a fresh in-memory store.
#include <gtest/gtest.h>

#include <memory>

#include "content/RegisterScenes.h"
#include "engine/anim/Animator.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "game/player/ThirdPersonCharacter.h"

namespace bm::test {

struct HeroTestRun {
    static constexpr double kDt = 0.02;
    Engine engine;
    GameObject* hero = nullptr;
    ThirdPersonCharacter* character = nullptr;
    Animator* animator = nullptr;
    Rigidbody* body = nullptr;

    HeroTestRun() {
        Prefs::use(std::make_shared<MemoryPrefStore>());
        installEngineSystems(engine);
        content::registerScenes(engine.scenes());
        EXPECT_TRUE(engine.scenes().loadScene("HeroTest"));
        hero = GameObject::find("Hero");
        character = hero->getComponent<ThirdPersonCharacter>();
        animator = hero->getComponent<Animator>();
        body = hero->getComponent<Rigidbody>();
    }
    ~HeroTestRun() { Prefs::use(nullptr); }
    HeroTestRun(const HeroTestRun&) = delete;

    void frames(int n) { engine.run(n, kDt); }
    // Runs frames until `done` holds or `limit` frames have passed; returns whether it held.
    template <class Done>
    bool runUntil(Done done, int limit = 500) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine.frame(kDt);
        }
        return done();
    }
};

}  // namespace bm::test
