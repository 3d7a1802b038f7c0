// Costs of navigation on the open-world city as the scene gives it (10 x 10 blocks, about 400
// buildings, 616 m square): building the mesh, loading it from the cache, path queries across
// the city, and a frame of 100 agents.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/OpenWorldFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshRuntime.h"
#include "engine/nav/NavigationSystem.h"
#include "game/core/SceneNames.h"

using namespace bm;

namespace {

// The input the open-world scene gives its navigation mesh, collected from the live scene as a
// scene load collects it, with the settings it is built with.
struct CityNav {
    NavMeshInput input;
    NavMeshBuildSettings settings;
};

// The first call loads the whole open-world scene and keeps its input and settings by value; the
// fixture is gone once the lambda returns. Later calls return the same object, so benchmarks
// should reach it once before their timed loop.
const CityNav& cityNav() {
    static const CityNav nav = [] {
        OpenWorldFixture world;
        world.engine->scenes().loadScene(std::string(SceneNames::OpenWorld));
        NavigationSystem& system = *world.engine->system<NavigationSystem>();
        Scene& scene = world.engine->scenes().activeScene();
        return CityNav{system.collect(scene), system.settingsFor(scene)};
    }();
    return nav;
}

const NavMeshInput& city() {
    return cityNav().input;
}

// Works on a copy, so the shared settings keep their own thread count.
NavMeshBuildSettings settingsWithThreads(int threads) {
    NavMeshBuildSettings s = cityNav().settings;
    s.threads = threads;
    return s;
}

// Built on first use and then shared by the cache, path and crowd benchmarks, which therefore all
// run on the same mesh.
const NavMeshTiles& cityTiles() {
    static const NavMeshTiles tiles = buildNavMeshTiles(city(), settingsWithThreads(0));
    return tiles;
}

void BM_NavBuildCity(benchmark::State& state) {
    // This also triggers the one-time scene load, keeping it out of the timed loop.
    const NavMeshBuildSettings settings = settingsWithThreads(static_cast<int>(state.range(0)));
    int polys = 0;
    for (auto _ : state) {
        const NavMeshTiles tiles = buildNavMeshTiles(city(), settings);
        polys = tiles.polygonCount;
        benchmark::DoNotOptimize(tiles.tiles.data());
    }
    state.counters["polys"] = polys;
    state.counters["triangles"] = static_cast<double>(city().triangleCount());
}
// Wall time is what counts here: the main thread's CPU time would leave out work done on other
// threads.
BENCHMARK(BM_NavBuildCity)
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// What a scene load costs when the city has not changed: key, read, verify, hand to Detour.
void BM_NavLoadCityCached(benchmark::State& state) {
    const std::string path = (std::filesystem::temp_directory_path() / "bm-navbench.navmesh").string();
    const uint64_t key = city().contentHash(cityNav().settings);
    // Saving first guarantees a file to load, and builds the shared tiles before timing starts.
    NavMeshCache::save(path, key, cityTiles());
    const auto size = std::filesystem::file_size(path);
    for (auto _ : state) {
        NavMeshTiles tiles;
        // The key is hashed again in every iteration because a real load has to do so before it
        // can tell whether the file still matches.
        const uint64_t k = city().contentHash(cityNav().settings);
        if (NavMeshCache::load(path, k, city(), cityNav().settings, tiles) !=
            NavMeshCache::LoadResult::Loaded)
            state.SkipWithError("cache miss");
        // A fresh runtime each time, so no iteration starts with a mesh already loaded; destroying
        // it is part of the measured time.
        NavMeshRuntime runtime;
        benchmark::DoNotOptimize(runtime.load(tiles));
    }
    state.counters["KiB"] = static_cast<double>(size) / 1024.0;
    std::filesystem::remove(path);
}
BENCHMARK(BM_NavLoadCityCached)->Unit(benchmark::kMillisecond);

// Pairs of sidewalk points at least 300 m apart.
std::vector<std::pair<Vec3, Vec3>> crossCityPairs(const NavMeshRuntime& mesh, int count) {
    // The fixed seed gives the same pairs on every run over the same mesh, so results can be
    // compared.
    Rng rng(7);
    const float half = 290.f;
    std::vector<std::pair<Vec3, Vec3>> pairs;
    auto sample = [&] {
        NavMeshHit hit;
        // Draws again until a point lands near the mesh, so this returns only if the mesh has such
        // points within the 580 m square being sampled.
        while (!mesh.samplePosition(Vec3(rng.range(-half, half), 0.f, rng.range(-half, half)), hit, 4.f, 1)) {
        }
        return hit.position;
    };
    while (static_cast<int>(pairs.size()) < count) {
        const Vec3 a = sample(), b = sample();
        // Closer pairs are dropped and both ends drawn anew: (-200, 0, 0) and (150, 0, 0) are 350
        // m apart and stay, while ends 250 m apart do not.
        if (glm::length(a - b) >= 300.f) pairs.emplace_back(a, b);
    }
    return pairs;
}

void BM_NavPathAcrossCity(benchmark::State& state) {
    NavMeshRuntime mesh;
    mesh.load(cityTiles());
    const auto pairs = crossCityPairs(mesh, 200);
    std::vector<double> micros;
    size_t i = 0, complete = 0;
    NavMeshPath path;
    for (auto _ : state) {
        // The index wraps round, so with 200 pairs the 201st query repeats the first.
        const auto& [a, b] = pairs[i++ % pairs.size()];
        // Each query is timed on its own because the percentiles need single samples, which the
        // benchmark's average cannot give.
        const auto t0 = std::chrono::steady_clock::now();
        mesh.calculatePath(a, b, kNavAllAreas, path);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        complete += path.status == NavMeshPathStatus::PathComplete;
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    // With 1,000 samples this reads index 950 of the sorted times; the division keeps the index
    // below the size for any non-empty list.
    state.counters["p95_us"] = micros[micros.size() * 95 / 100];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    // A share from 0 to 1, so paths that did not reach their goal show up beside the timings.
    state.counters["complete"] = static_cast<double>(complete) / static_cast<double>(micros.size());
}
BENCHMARK(BM_NavPathAcrossCity)->Unit(benchmark::kMicrosecond);

// One frame's crowd update of 100 agents walking between random sidewalk points.
void BM_NavCrowd100Agents(benchmark::State& state) {
    Engine engine;
    auto& nav = engine.addSystem<NavigationSystem>(NavigationOptions{cityNav().settings, "-"});
    // The scene is empty and only holds the walkers; the mesh comes from the city input passed to
    // build() below.
    engine.scenes().addToBuild("City", [](Scene&) {});
    engine.scenes().loadScene(0);
    nav.build(city());
    const auto pairs = crossCityPairs(nav.mesh(), 100);
    std::vector<NavMeshAgent*> agents;
    for (const auto& [from, to] : pairs) {
        GameObject& o = GameObject::create("Walker");
        o.transform().setPosition(from);
        agents.push_back(&o.addComponent<NavMeshAgent>());
    }
    engine.frame(1.0 / 60.0);
    // Agents were added in the order of the pairs, so index k matches each walker with the far end
    // of its own pair.
    for (size_t k = 0; k < agents.size(); ++k) agents[k]->setDestination(pairs[k].second);
    engine.run(30, 1.0 / 60.0);  // paths planned, everyone walking
    // Only the navigation system's step is timed, not the rest of the engine's frame.
    for (auto _ : state) nav.animate(1.0 / 60.0);
    // Counted after the timed loop, this shows how many agents were still moving faster than 0.5
    // when it ended.
    int walking = 0;
    for (NavMeshAgent* a : agents) walking += glm::length(a->velocity()) > 0.5f;
    state.counters["walking"] = walking;
}
BENCHMARK(BM_NavCrowd100Agents)->Unit(benchmark::kMicrosecond);

}  // namespace
