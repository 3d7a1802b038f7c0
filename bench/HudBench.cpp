// The gameplay HUD's maps in the open world as the game runs it: the CPU side of a drawn frame
// (culling, batching and sorting for every camera) with the mini-map shown, against the same
// frame with it hidden, and what its view holds. The city is one painted picture under the
// map camera, so the mini-map adds its plane and the markers, not the city again.
#include <benchmark/benchmark.h>

#include "bench/OpenWorldFixture.h"
#include "engine/render/RenderSystem.h"
#include "game/world/GameUI.h"

namespace bm {
namespace {

// Argument: 1 the mini-map shown, 0 hidden.
void BM_OpenWorldFrameBuildMiniMap(benchmark::State& state) {
    OpenWorldFixture world;
    world.play();
    GameUI* hud = GameUI::ins;
    if (!hud || !hud->panels.miniMap) {
        state.SkipWithError("no HUD in the open world");
        return;
    }
    hud->panels.miniMap->setActive(state.range(0) != 0);
    world.engine->frame(1.0 / 60.0);
    RenderSystem& render = *RenderSystem::find();
    size_t items = 0, mapItems = 0;
    for (auto _ : state) {
        const RenderFrame& f = render.buildFrame();
        items = mapItems = 0;
        for (const CameraView& v : f.views) {
            const size_t n = v.opaque.size() + v.transparent.size();
            items += n;
            if (v.camera == hud->mapUI.miniMapView.get()) mapItems = n;
        }
        benchmark::DoNotOptimize(items);
    }
    state.counters["drawItems"] = static_cast<double>(items);
    state.counters["miniMapItems"] = static_cast<double>(mapItems);
}
BENCHMARK(BM_OpenWorldFrameBuildMiniMap)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bm
