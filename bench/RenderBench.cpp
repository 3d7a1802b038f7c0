// The cost of drawing the city: a 10 x 10 block city of boxes (400 buildings, sidewalks,
// lamp posts, 40 cars) seen from street level at 1280x720 on Mesa's software rasteriser with
// two threads, and the CPU side alone (culling, batches, sorting) without a GPU.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/app/EngineSetup.h"
#include "engine/app/GlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/Gl.h"

namespace bm {
namespace {

constexpr int kBlocks = 10;
// The layout repeats every 60 units: 14 of street, then 46 of block. Street 4 therefore spans x
// 240 to 254, and its middle, where the camera stands, is 247.
constexpr float kBlock = 60.f, kStreet = 14.f;
// The street the camera looks down, with buildings on both sides.
constexpr float kStreetX = 4 * kBlock + kStreet * 0.5f;

void add(Scene& s, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> m, Vec3 at, Vec3 scale,
         bool isStatic) {
    auto& o = s.createGameObject("Part");
    o.transform().setPosition(at);
    o.transform().setLocalScale(scale);
    auto& r = o.addComponent<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.materials = {std::move(m)};
    r.isStatic = isStatic;
}

// The seed is fixed, so each run draws the same city. Every building takes a height and then a
// wall from the one generator, and the car paints follow; an extra draw anywhere changes
// everything after it and makes figures incomparable with earlier ones.
void buildCity(Scene& s) {
    RenderSettings& look = RenderSettings::current();
    look.fog = true;
    look.fogStartDistance = 150.f;
    look.fogEndDistance = 450.f;
    Rng rng(7);
    auto& cam = s.createGameObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({kStreetX, 4.f, -20.f});
    cam.transform().lookAt({kStreetX, 8.f, kBlocks * kBlock * 0.5f});
    cam.addComponent<Camera>().farClipPlane = 700.f;
    s.createGameObject("Sun").transform().setEulerAngles({45.f, 30.f, 0.f});
    // Relies on the sun being the last object created, so nothing may be created between these two
    // statements.
    s.objects().back()->addComponent<Light>();

    auto box = MeshShapes::box();
    auto lamp = MeshShapes::cylinder(0.15f, 5.f, 8);
    auto car = MeshShapes::carBody();
    std::vector<std::shared_ptr<Material>> walls;
    for (Vec4 c : {Vec4(0.7f, 0.66f, 0.6f, 1), Vec4(0.5f, 0.55f, 0.62f, 1), Vec4(0.75f, 0.5f, 0.4f, 1),
                   Vec4(0.4f, 0.42f, 0.45f, 1)})
        walls.push_back(Material::make(ShaderKind::Standard, c));
    auto pavement = Material::make(ShaderKind::Standard, {0.6f, 0.6f, 0.58f, 1.f});
    auto metal = Material::make(ShaderKind::Standard, {0.2f, 0.2f, 0.22f, 1.f});
    auto road = Material::make(ShaderKind::Standard, {0.25f, 0.25f, 0.27f, 1.f});
    // The ground is 800 units square, centred on the 600-unit city. It reaches from -100 to 700
    // and so also lies under the camera at z -20.
    add(s, MeshShapes::plane({kBlocks * kBlock + 200.f, kBlocks * kBlock + 200.f}), road,
        {kBlocks * kBlock * 0.5f, 0.f, kBlocks * kBlock * 0.5f}, Vec3(1.f), true);
    for (int bx = 0; bx < kBlocks; ++bx)
        for (int bz = 0; bz < kBlocks; ++bz) {
            // The block begins after its street: bx 4 gives 4 * 60 + 14 = 254.
            const Vec3 corner(bx * kBlock + kStreet, 0.f, bz * kBlock + kStreet);
            const float inner = kBlock - kStreet;
            add(s, box, pavement, corner + Vec3(inner * 0.5f, 0.1f, inner * 0.5f), {inner, 0.2f, inner},
                true);
            // i % 2 and i / 2 walk a 2 x 2 grid. With inner at 46 the centres fall 11.5 and 34.5
            // from the corner and each footprint is 18.4 wide, leaving 4.6 between neighbours. The
            // centre sits at h / 2 so that the base is at ground level.
            for (int i = 0; i < 4; ++i) {
                const float h = rng.range(12.f, 70.f);
                const Vec3 at =
                    corner + Vec3((i % 2 + 0.5f) * inner * 0.5f, h * 0.5f, (i / 2 + 0.5f) * inner * 0.5f);
                add(s, box, walls[rng.range(0, 4)], at, {inner * 0.4f, h, inner * 0.4f}, true);
            }
            // Both lamps stand one unit off the pavement; a 5-unit post centred at 2.5 touches the
            // ground.
            add(s, lamp, metal, corner + Vec3(-1.f, 2.5f, -1.f), Vec3(1.f), true);
            add(s, lamp, metal, corner + Vec3(inner + 1.f, 2.5f, -1.f), Vec3(1.f), true);
        }
    // Cars alternate between two lanes, x 244 for even i and 250 for odd, one every 14 units from
    // z 0 to 546. Each makes its own materials, whereas the buildings share four.
    for (int i = 0; i < 40; ++i) {
        auto paint = Material::make(ShaderKind::Standard, {rng.value(), rng.value(), rng.value(), 1.f});
        auto& o = s.createGameObject("Car");
        o.transform().setPosition({kStreetX + (i % 2 ? 3.f : -3.f), 0.f, i * 14.f});
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh = car;
        r.materials = {paint, Material::make(ShaderKind::Standard, {0.1f, 0.15f, 0.2f, 1.f})};
    }
}

// Members are destroyed in reverse order, so the engine, which holds a plain pointer to the
// window, goes before it. Keep the window declared first.
struct City {
    std::unique_ptr<GlWindow> window;
    std::unique_ptr<Engine> engine;
    explicit City(bool gl) {
        Log::setEcho(false);
        if (gl) {
            // Has to be set before the window opens, as the rasteriser reads it at start-up. The
            // final 0 keeps a value already in the environment.
            setenv("LP_NUM_THREADS", "2", 0);
            GlWindowDef def;
            def.offscreen = true;
            std::string error;
            // Null on failure; construction carries on, and the caller must check the window
            // before drawing.
            window = GlWindow::open(def, &error);
        }
        engine = std::make_unique<Engine>();
        installEngineSystems(*engine, {.window = window.get()});
        engine->scenes().addToBuild("City", buildCity);
        engine->scenes().loadScene(0);
    }
    RenderSystem& render() { return *engine->system<RenderSystem>(); }
};

void BM_CityFrameSoftwareGl(benchmark::State& state) {
    City city(true);
    if (!city.window) {
        state.SkipWithError("no offscreen GL");
        return;
    }
    // Drawn outside the loop so that the first frame's one-off work stays out of the timing.
    city.engine->frame(1.0 / 60.0);  // uploads
    for (auto _ : state) {
        city.engine->frame(1.0 / 60.0);
        // The offscreen surface never waits for a display: wait for the picture itself.
        glFinish();
    }
    state.counters["drawCalls"] = city.render().stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(city.render().stats().triangles);
}
BENCHMARK(BM_CityFrameSoftwareGl)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Calls buildFrame() directly with no window, so nothing is drawn. The counter is the opaque list
// of the first view alone, as the last iteration left it.
void BM_CityFrameBuild(benchmark::State& state) {
    City city(false);
    size_t items = 0;
    for (auto _ : state) {
        const RenderFrame& f = city.render().buildFrame();
        items = f.views[0].opaque.size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["drawItems"] = static_cast<double>(items);
}
BENCHMARK(BM_CityFrameBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bm
