// The frame's system table: systems run in the order of their rows, whoever adds them when;
// the game's engine holds each of its systems in its decided row.
#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/app/EngineSetup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "kits/touch/TouchInputSystem.h"
#include "kits/tween/TweenSystem.h"
#include "tests/engine/nav/NavTestWorld.h"

using namespace bm;

namespace {

template <SystemSlot S>
struct SlotProbe : EngineSystem {
    static constexpr SystemSlot kSlot = S;
    int serial = 0;
    explicit SlotProbe(int n) : serial(n) {}
};

TEST(SystemTable, SystemsRunInTheOrderOfTheirRowsWhateverTheOrderOfAdding) {
    Engine engine;
    engine.addSystem<SlotProbe<SystemSlot::Rendering>>(1);
    engine.addSystem<SlotProbe<SystemSlot::Physics>>(2);
    engine.addSystem<SlotProbe<SystemSlot::UiRouting>>(3);
    engine.addSystem<SlotProbe<SystemSlot::Physics>>(4);  // one row: in the order added
    std::vector<SystemSlot> slots;
    for (const auto& s : engine.systems()) slots.push_back(s->slot());
    EXPECT_EQ(slots, (std::vector<SystemSlot>{SystemSlot::UiRouting, SystemSlot::Physics, SystemSlot::Physics,
                                              SystemSlot::Rendering}));
    EXPECT_EQ(static_cast<SlotProbe<SystemSlot::Physics>&>(*engine.systems()[1]).serial, 2);
    EXPECT_EQ(static_cast<SlotProbe<SystemSlot::Physics>&>(*engine.systems()[2]).serial, 4);
}

TEST(SystemTable, TheGamesEngineHoldsItsSystemsInTheirDecidedOrder) {
    Engine engine;
    installEngineSystems(engine, {.navCacheFolder = "-"});
    // UI routing before the controls it hands pointers to; navigation before the animators;
    // tweens after them; rendering after everything that builds a draw list.
    const std::vector<const std::type_info*> expected = {
        &typeid(UiSystem),       &typeid(touch::TouchInputSystem),
        &typeid(PhysicsSystem),  &typeid(NavigationSystem),
        &typeid(AnimatorSystem), &typeid(tween::TweenSystem),
        &typeid(AudioSystem),    &typeid(RenderSystem)};
    ASSERT_EQ(engine.systems().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const EngineSystem& s = *engine.systems()[i];
        EXPECT_EQ(typeid(s), *expected[i]) << "system " << i << " is " << typeid(s).name();
        // No two of the game's systems share a row: their order is decided, not an accident.
        if (i > 0) {
            EXPECT_LT(engine.systems()[i - 1]->slot(), s.slot());
        }
    }
}

// Records where its object stands when the animator calls it and in lateUpdate.
struct PositionProbe : Behaviour {
    Vec3 atAnimatorMove{0.f};
    Vec3 atLateUpdate{0.f};
    void onAnimatorMove() override { atAnimatorMove = transform().position(); }
    void lateUpdate() override { atLateUpdate = transform().position(); }
};

TEST(SystemTable, AnimatorsSeeWhereTheAgentsMovedThisFrame) {
    test::NavWorldEngine world;
    world.engine.addSystem<AnimatorSystem>();
    GameObject& walker = GameObject::create("Walker");
    walker.transform().setPosition(test::kWest);
    auto& agent = walker.addComponent<NavMeshAgent>();
    auto controller = std::make_shared<AnimatorController>("Walker");
    auto clip = std::make_shared<AnimationClip>();
    clip->duration = 1.f;
    controller->addState("Walk", clip);
    walker.addComponent<Animator>().setController(controller);
    auto& probe = walker.addComponent<PositionProbe>();
    world.engine.frame(1.0 / 60.0);
    ASSERT_TRUE(agent.setDestination(test::kEast));
    for (int i = 0; i < 30; ++i) {
        const Vec3 before = walker.transform().position();
        world.engine.frame(1.0 / 60.0);
        EXPECT_EQ(probe.atAnimatorMove, probe.atLateUpdate) << "frame " << i;
        if (i == 29) {
            EXPECT_GT(glm::length(probe.atLateUpdate - before), 0.f);
        }
    }
}

}  // namespace
