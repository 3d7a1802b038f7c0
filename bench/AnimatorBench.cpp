// The cost of animation: 100 heroes (the hero's controller, two layers, the mannequin's eleven
// bones) advanced once, as the animation phase of a frame does it. The crowd of a street fight
// and its pedestrians is about this size.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/hero/HeroAnimatorController.h"
#include "content/hero/HeroRig.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"

using namespace bm;

namespace {

constexpr int kAnimators = 100;

void BM_AdvanceAnimators(benchmark::State& state) {
    Engine engine;
    installEngineSystems(engine);
    std::vector<Animator*> animators;
    engine.scenes().addToBuild("B", [&](Scene& s) {
        auto controller = content::makeHeroAnimatorController();
        for (int i = 0; i < kAnimators; ++i) {
            GameObject& o = s.createGameObject("Hero");
            o.transform().setPosition({static_cast<float>(i), 0.f, 0.f});
            auto& a = o.addComponent<Animator>();
            a.setController(controller);
            content::buildHeroMannequin(o);
            animators.push_back(&a);
        }
    });
    engine.scenes().loadScene(0);
    auto* system = engine.system<AnimatorSystem>();
    // Half of them mid-fade between two states, half running: both paths cost.
    for (size_t i = 0; i < animators.size(); ++i) {
        animators[i]->setBool("OnGround", true);
        if (i % 2) animators[i]->crossFade("Airborne", 10.f);
    }
    float t = 0.f;
    for (auto _ : state) {
        t += 1.f / 60.f;
        for (Animator* a : animators) {
            a->setFloat("Forward", 0.5f + 0.5f * std::sin(t), 0.1f, 1.f / 60.f);
            a->setFloat("Turn", 0.3f * std::cos(t), 0.1f, 1.f / 60.f);
        }
        system->animate(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * kAnimators);
}
BENCHMARK(BM_AdvanceAnimators)->Unit(benchmark::kMicrosecond);

}  // namespace
