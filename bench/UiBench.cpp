// The cost of the screen-space UI each frame: rebuilding the draw list of a menu-sized screen
// (200 buttons, each a background image and a label), with labels that stay the same and with
// labels that change every frame (counters, timers), and routing a moving pointer.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace bm {
namespace {

constexpr int kControls = 200;

// Loading scene 0 runs the build callback, which fills labels; frame() then does the first-use
// work so the timed loops don't pay for it. The callback captures this, so a Menu must stay where
// it was constructed. The labels are plain pointers to components the scene made, good only while
// that scene is loaded, and loading it again would append another 200.
struct Menu {
    Engine engine;
    std::vector<Text*> labels;
    Menu() {
        installEngineSystems(engine);
        engine.scenes().addToBuild("Menu", [this](Scene& s) {
            GameObject& canvas = s.createGameObject("Canvas");
            canvas.addComponent<Canvas>();
            for (int i = 0; i < kControls; ++i) {
                GameObject& b = s.createGameObject("Button" + std::to_string(i));
                b.transform().setParent(&canvas.transform());
                // Twenty columns 63 apart and ten rows 70 apart: control 199 is column 19, row 9,
                // so it is placed at (1207, 640).
                b.addComponent<RectTransform>().place(
                    Vec2(0.f), Vec2(10.f + (i % 20) * 63.f, 10.f + (i / 20) * 70.f), Vec2(60.f, 60.f));
                b.addComponent<Image>();
                b.addComponent<Button>();
                GameObject& l = s.createGameObject("Label");
                l.transform().setParent(&b.transform());
                l.addComponent<RectTransform>().stretch();
                Text& t = l.addComponent<Text>();
                t.text = "Gun " + std::to_string(i);
                t.alignment = TextAnchor::MiddleCenter;
                labels.push_back(&t);
            }
        });
        engine.scenes().loadScene(0);
        engine.frame(1.0 / 60.0);  // fonts loaded, glyphs baked
    }
    UiSystem& ui() { return *engine.system<UiSystem>(); }
};

void BM_UiRebuild200Controls(benchmark::State& state) {
    Menu menu;
    for (auto _ : state) {
        menu.ui().render();
        benchmark::DoNotOptimize(menu.ui().uiDrawList()->vertices.data());
    }
    // Four vertices make a quad, and the count comes from the last rebuild.
    state.counters["quads"] = static_cast<double>(menu.ui().uiDrawList()->vertices.size() / 4);
}
BENCHMARK(BM_UiRebuild200Controls)->Unit(benchmark::kMicrosecond);

void BM_UiRebuild200ControlsChangingLabels(benchmark::State& state) {
    Menu menu;
    int n = 0;
    for (auto _ : state) {
        ++n;
        // The shift by n gives each label a new number every pass: label 5 shows 6, then 7, and
        // 999 is followed by 0. Assigning the strings is part of the measured time.
        for (size_t i = 0; i < menu.labels.size(); ++i) menu.labels[i]->text = std::to_string((n + i) % 1000);
        menu.ui().render();
        benchmark::DoNotOptimize(menu.ui().uiDrawList()->vertices.data());
    }
}
BENCHMARK(BM_UiRebuild200ControlsChangingLabels)->Unit(benchmark::kMicrosecond);

void BM_UiRoutePointer200Controls(benchmark::State& state) {
    Menu menu;
    RawInput& input = menu.engine.input();
    float x = 0.f;
    for (auto _ : state) {
        // Steps of 7 carry x up to 1274, the first value past 1270, and the next pass starts again
        // at 0.
        x = x > 1270.f ? 0.f : x + 7.f;
        // The motion has to be in before latch(), and latch() has to come before beginFrame(), the
        // call whose routing is measured.
        input.mouseMotion(Vec2(x, 500.f), Vec2(7.f, 0.f));
        input.latch();
        menu.ui().beginFrame();
    }
}
BENCHMARK(BM_UiRoutePointer200Controls)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bm
