// Costs of the engine's core: the per-frame dispatch and building a scene.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"

using namespace bm;

namespace {

// The same small piece of work in both variants, so only the dispatch differs.
struct Spinner : Behaviour {
    float angle = 0.f;
    void update() override { angle += 0.5f; }
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void update() = 0;
};
struct PlainSpinner : PlainBase {
    float angle = 0.f;
    void update() override { angle += 0.5f; }
};

constexpr int kBehaviours = 10000;

// The update phase of the engine for 10,000 behaviours on 10,000 objects.
void BM_UpdateDispatch(benchmark::State& state) {
    Engine engine;
    engine.scenes().addToBuild("B", [](Scene& s) {
        for (int i = 0; i < kBehaviours; ++i) s.createGameObject("O").addComponent<Spinner>();
    });
    engine.scenes().loadScene(0);
    engine.frame(0.0);  // start() everything
    for (auto _ : state) {
        // A zero-length frame: no fixed step, nothing due; the cost is the phases' dispatch.
        engine.frame(0.0);
    }
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_UpdateDispatch)->Unit(benchmark::kMicrosecond);

// The baseline: a plain loop of virtual update() calls over the very same behaviours, so the
// difference is the engine's bookkeeping, not where the objects sit in memory.
void BM_PlainVirtualLoop(benchmark::State& state) {
    Engine engine;
    std::vector<Behaviour*> objects;
    engine.scenes().addToBuild("B", [&](Scene& s) {
        for (int i = 0; i < kBehaviours; ++i)
            objects.push_back(&s.createGameObject("O").addComponent<Spinner>());
    });
    engine.scenes().loadScene(0);
    for (auto _ : state) {
        for (Behaviour* o : objects) o->update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

// The same loop over small objects packed together: what a data-oriented design would cost.
void BM_PackedVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < kBehaviours; ++i) objects.push_back(std::make_unique<PlainSpinner>());
    for (auto _ : state) {
        for (auto& o : objects) o->update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_PackedVirtualLoop)->Unit(benchmark::kMicrosecond);

// Building and activating a 1,000-object scene (a tree of 100 roots with 9 children each).
void BM_SceneBuild1000(benchmark::State& state) {
    Engine engine;
    engine.scenes().addToBuild("B", [](Scene& s) {
        for (int r = 0; r < 100; ++r) {
            auto& root = s.createGameObject("Root");
            root.addComponent<Spinner>();
            for (int c = 0; c < 9; ++c) {
                auto& child = s.createGameObject("Child");
                child.transform().setParent(&root.transform(), false);
                child.transform().setLocalPosition({float(c), 0.f, 0.f});
            }
        }
    });
    for (auto _ : state) engine.scenes().loadScene(0);
}
BENCHMARK(BM_SceneBuild1000)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// The frame's cost with no behaviours at all: the floor under the dispatch figures.
void BM_EmptyFrame(benchmark::State& state) {
    Engine engine;
    engine.scenes().addToBuild("B", [](Scene& s) { s.createGameObject("O"); });
    engine.scenes().loadScene(0);
    for (auto _ : state) engine.frame(0.0);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
