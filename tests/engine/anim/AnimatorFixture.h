#pragma once
// An engine with the game's systems, one object "Actor" with an animator, and helpers to make
// small clips. Tests build the controller they need, then drive frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace bm::test {

inline std::shared_ptr<AnimationClip> makeClip(std::string name, float duration, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->duration = duration;
    clip->loop = loop;
    return clip;
}

// Counts the animation events it receives, by name.
class EventCounter : public Behaviour {
public:
    EventCounter() {
        onMessage("Step", &EventCounter::step);
        onMessage("Hit", &EventCounter::hit);
    }
    int steps = 0;
    int hits = 0;
    void step() { ++steps; }
    void hit() { ++hits; }
};

struct AnimatorFixture : testing::Test {
    Engine engine;
    GameObject* actor = nullptr;
    Animator* animator = nullptr;
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>("Test");

    AnimatorFixture() {
        installEngineSystems(engine);
        engine.scenes().addToBuild("AnimScene", [this](Scene& s) {
            actor = &s.createGameObject("Actor");
            animator = &actor->addComponent<Animator>();
        });
        engine.scenes().loadScene(0);
    }
    // Hands the controller built so far to the animator (states start at their defaults).
    void use() { animator->setController(controller); }
    void frames(int n, double dt) { engine.run(n, dt); }
};

}  // namespace bm::test
