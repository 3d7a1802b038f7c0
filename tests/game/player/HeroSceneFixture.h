#pragma once
// The "HeroTest" scene (HeroTestRun.h) with a driver that hands the character one move
// request per physics step in place of the input component.
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "game/player/ThirdPersonUserControl.h"
#include "tests/game/player/HeroTestRun.h"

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

struct HeroSceneFixture : testing::Test, HeroTestRun {
    MoveDriver* driver = nullptr;

    HeroSceneFixture() {
        // The driver stands in for the input: one Move() a step, not two.
        if (auto* input = hero->getComponent<ThirdPersonUserControl>()) input->setEnabled(false);
        driver = &hero->addComponent<MoveDriver>();
        driver->character = character;
        frames(25);  // starts everything and lets the hero settle on the floor
    }
    float capsuleHeight() const { return hero->getComponent<CapsuleCollider>()->height(); }
};

}  // namespace bm::test
