#pragma once
// The "HeroTest" scene loaded in an engine with the game's systems, and a driver that hands
// the character one move request per physics step, the way the input component does.
// Frames are 0.02 s, so every frame has exactly one physics step.
#include <gtest/gtest.h>

#include "content/RegisterScenes.h"
#include "engine/anim/Animator.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/ThirdPersonCharacter.h"

namespace bm::test {

class MoveDriver : public Behaviour {
public:
    Ref<ThirdPersonCharacter> character;
    Vec3 move{0.f};
    bool crouch = false;
    bool jump = false;  // asked for one step, then cleared
    void fixedUpdate() override {
        if (!character) return;
        character->Move(move, crouch, jump, false);
        jump = false;
    }
};

struct HeroSceneFixture : testing::Test {
    static constexpr double kDt = 0.02;
    Engine engine;
    GameObject* hero = nullptr;
    ThirdPersonCharacter* character = nullptr;
    Animator* animator = nullptr;
    Rigidbody* body = nullptr;
    MoveDriver* driver = nullptr;

    HeroSceneFixture() {
        installEngineSystems(engine);
        content::registerScenes(engine.scenes());
        EXPECT_TRUE(engine.scenes().loadScene("HeroTest"));
        hero = GameObject::find("Hero");
        character = hero->getComponent<ThirdPersonCharacter>();
        animator = hero->getComponent<Animator>();
        body = hero->getComponent<Rigidbody>();
        driver = &hero->addComponent<MoveDriver>();
        driver->character = character;
        frames(25);  // starts everything and lets the hero settle on the floor
    }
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
    float capsuleHeight() const { return hero->getComponent<CapsuleCollider>()->height(); }
};

}  // namespace bm::test
