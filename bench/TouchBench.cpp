// Cost of the touch input's per-frame merge: every default binding read, the script's named
// controls and a screenful of virtual controls merged into the named axes and buttons.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "kits/touch/DefaultBindings.h"
#include "kits/touch/Input.h"
#include "kits/touch/TouchInputSystem.h"
#include "kits/touch/VirtualControls.h"

using namespace bm;
using namespace bm::touch;

namespace {

void BM_TouchInputMerge(benchmark::State& state) {
    Engine engine;
    auto& system = engine.addSystem<TouchInputSystem>(engine, defaultBindings());
    RawInput& raw = engine.input();
    raw.padConnected(0, true);
    // A gameplay screen: about twenty buttons and two joysticks' axes.
    std::vector<std::unique_ptr<VirtualButton>> buttons;
    for (const auto& [name, sources] : defaultBindings().buttons)
        buttons.push_back(std::make_unique<VirtualButton>(name));
    VirtualAxis h("Horizontal"), v("Vertical"), ch("HCrawlJoystick"), cv("VCrawlJoystick");
    raw.namedButtonEvent("Jump", true);
    raw.namedAxis("Horizontal", 0.5f);
    bool down = false;
    for (auto _ : state) {
        down = !down;
        raw.keyEvent(Key::W, down);
        raw.padAxisEvent(0, PadAxis::LeftX, down ? 0.7f : -0.7f);
        buttons[3]->setHeld(down);
        raw.latch();
        system.beginFrame();
        benchmark::DoNotOptimize(Input::getAxis("Vertical"));
    }
}
BENCHMARK(BM_TouchInputMerge)->Unit(benchmark::kMicrosecond);

// What the game pays per read: a name lookup.
void BM_TouchInputRead(benchmark::State& state) {
    Engine engine;
    engine.addSystem<TouchInputSystem>(engine, defaultBindings());
    engine.frame(1.0 / 60);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Input::getButtonDown("Jump"));
        benchmark::DoNotOptimize(Input::getAxis("Horizontal"));
    }
}
BENCHMARK(BM_TouchInputRead)->Unit(benchmark::kNanosecond);

}  // namespace
