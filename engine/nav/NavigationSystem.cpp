/*
 * Gives the scene that goes live its navigation mesh and moves the agents on it. sceneStaged may
 * start a build ahead on a worker; sceneLoaded collects the input again and calls build, which
 * takes the tiles built ahead, else the cache file, else builds on the spot. A build ahead is
 * matched by scene name and by a key over input and settings, so both ways must gather the same
 * data. animate stores a finished build ahead and ticks the crowd. Whenever the mesh is replaced
 * or cleared, the crowd is reset too and every registered agent's crowdIndex_ returns to -1.
 */
#include "engine/nav/NavigationSystem.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/core/Fnv1a.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Str.h"
#include "engine/core/Trace.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PrefsPath.h"

namespace bm {
namespace {

// Scene names become file names: anything but letters, digits, '-' and '_' turns into '_'.
std::string fileNameFor(const std::string& name) {
    // Different names can give the same file name: "Old Town" and "Old_Town" both become
    // "Old_Town". The cast matters because isalnum is undefined for negative char values.
    std::string out = name.empty() ? std::string("scene") : name;
    for (char& c : out)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    return out;
}

}  // namespace

NavigationSystem::NavigationSystem(NavigationOptions options) : options_(std::move(options)) {}

NavigationSystem::~NavigationSystem() {
    // Agents are not owned here and may outlive the system, so their pointer back to it is
    // cleared.
    for (NavMeshAgent* a : agents_) {
        a->system_ = nullptr;
        a->crowdIndex_ = -1;
    }
}

NavigationSystem* NavigationSystem::current() {
    Engine* engine = Engine::tryCurrent();
    return engine ? engine->system<NavigationSystem>() : nullptr;
}

// An empty result means that nothing is cached; callers test for it before they load or save.
std::string NavigationSystem::cachePath(const std::string& cacheName) const {
    if (cacheName.empty() || options_.cacheFolder == "-") return {};
    const std::string folder =
        options_.cacheFolder.empty() ? userDataFolder() + "/navcache" : options_.cacheFolder;
    return folder + "/" + fileNameFor(cacheName) + ".navmesh";
}

namespace {

// Whether the object is active in its scene, or will be once its scene goes live.
bool activeOnceLive(const GameObject& object) {
    // A scene that is not live yet is judged by the activeSelf flags from the object up to its
    // root; one inactive ancestor is enough to leave the object out.
    if (object.isTemplate()) return false;
    if (object.scene() && object.scene()->live()) return object.activeInHierarchy();
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (!t->gameObject().activeSelf()) return false;
    return true;
}

// Sources without input are left out, so a scene that has only such sources is treated as having
// none. The pointers are borrowed from the scene's objects.
std::vector<NavMeshSource*> sourcesOf(Scene& scene) {
    std::vector<NavMeshSource*> sources;
    for (const auto& object : scene.objects()) {
        if (!object || !activeOnceLive(*object)) continue;
        for (NavMeshSource* source : object->getComponents<NavMeshSource>())
            if (source->input) sources.push_back(source);
    }
    return sources;
}

// Indices are shifted by the number of positions present before the insertion: with 100 there
// already, the added index 0 becomes 100. The base must therefore be taken first.
void append(NavMeshInput& to, const NavMeshInput& from) {
    const auto base = static_cast<uint32_t>(to.positions.size());
    to.positions.insert(to.positions.end(), from.positions.begin(), from.positions.end());
    for (uint32_t i : from.indices) to.indices.push_back(base + i);
    to.areas.insert(to.areas.end(), from.areas.begin(), from.areas.end());
    to.obstacles.insert(to.obstacles.end(), from.obstacles.begin(), from.obstacles.end());
}

}  // namespace

NavMeshInput NavigationSystem::collect(Scene& scene) const {
    NavMeshInput input;
    if (const auto sources = sourcesOf(scene); !sources.empty()) {
        for (const NavMeshSource* source : sources)
            if (source->input) append(input, *source->input);
        return input;
    }
    for (const auto& object : scene.objects()) {
        if (!object || !object->activeInHierarchy() || object->isTemplate()) continue;
        for (NavMeshSurface* surface : object->getComponents<NavMeshSurface>()) surface->collect(input);
        // Bit n of solidLayers stands for layer n: a mask of 8 selects layer 3. The object's
        // surfaces are collected before this test, so the mask affects its box colliders alone.
        if (!options_.solidLayers || !((static_cast<unsigned>(options_.solidLayers) >> object->layer()) & 1u))
            continue;
        // A box under a Rigidbody can move and a trigger blocks nothing, so neither may cut a hole
        // in the mesh.
        for (BoxCollider* box : object->getComponents<BoxCollider>())
            if (box->inWorld() && !box->isTrigger() && !box->getComponentInParent<Rigidbody>())
                input.addObstacleBox(box->center(), box->size(), box->transform().localToWorldMatrix());
    }
    Engine* engine = Engine::tryCurrent();
    if (PhysicsSystem* physics = engine ? engine->system<PhysicsSystem>() : nullptr) {
        // The identity matrix takes the collider geometry as being in world space already.
        const TriangleMesh geometry = physics->world().staticGeometry(options_.colliderLayers);
        input.addMesh(geometry.positions, geometry.indices, Mat4(1.f));
    }
    return input;
}

// Picks from the same filtered list as collect, so the settings come from a source whose input is
// really used.
NavMeshBuildSettings NavigationSystem::settingsFor(Scene& scene) const {
    const auto sources = sourcesOf(scene);
    return sources.empty() ? options_.build : sources.front()->settings;
}

void NavigationSystem::sceneLoaded(Scene& scene) {
    noMeshLogged_ = false;
    const NavMeshInput input = collect(scene);
    // With nothing to walk on, the previous scene's mesh must not stay behind to answer queries.
    if (input.empty()) {
        mesh_.clear();
        crowd_.clear();
        for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
        return;
    }
    build(input, scene.name(), settingsFor(scene));
}

void NavigationSystem::sceneStaged(Scene& scene) {
    // Only a scene's sources are known before it goes live (its colliders join the physics
    // world as it does).
    const auto sources = sourcesOf(scene);
    if (sources.empty()) return;
    NavMeshInput input;
    for (const NavMeshSource* source : sources)
        if (source->input) append(input, *source->input);
    if (input.empty()) return;
    // The finished test comes first so that staging never waits for another scene's worker. When
    // it returns here, this scene's mesh is left for build to make on loading.
    if (prebuild_ && prebuild_->cacheName() != scene.name()) {
        // Another scene's mesh: left to finish, else kept in the cache before this one starts.
        if (!prebuild_->finished()) return;
        savePrebuild();
    }
    // The name has to be the one sceneLoaded passes to build, or the mesh built ahead would not be
    // found.
    prebuild(scene.name(), std::move(input), sources.front()->settings);
}

void NavigationSystem::sceneUnloading(Scene& scene) {
    // The mesh belongs to the active scene; unloading another one leaves mesh and crowd as they
    // are.
    if (Engine* engine = Engine::tryCurrent(); !engine || &engine->scenes().activeScene() != &scene) return;
    crowd_.clear();
    mesh_.clear();
    for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
}

int NavigationSystem::build(const NavMeshInput& input, const std::string& cacheName) {
    return build(input, cacheName, options_.build);
}

int NavigationSystem::build(const NavMeshInput& input, const std::string& cacheName,
                            const NavMeshBuildSettings& settings) {
    const auto started = std::chrono::steady_clock::now();
    const uint64_t key = navCacheKey(input, settings);
    const std::string path = cachePath(cacheName);

    NavMeshTiles tiles;
    bool cached = false;
    bool background = false;
    // Stays Missing when the file is not consulted, that is, without a cache path or when the mesh
    // built ahead is used.
    lastCacheResult_ = NavMeshCache::LoadResult::Missing;
    if (prebuild_ && prebuild_->cacheName() == cacheName && prebuild_->key() != key) {
        // Built ahead from what the scene no longer gives (a setting changed since): useless.
        prebuild_.reset();
        prebuilt_ = {};
        prebuiltReady_ = false;
    }
    if (prebuild_ && prebuild_->cacheName() == cacheName) {
        // Built ahead for this very input: wait for it if it is not done yet.
        savePrebuild();
        tiles = std::move(prebuilt_);
        prebuilt_ = {};
        prebuiltReady_ = false;
        prebuild_.reset();
        // If Detour refuses these tiles, background stays false and the cache and then a fresh
        // build are tried in turn.
        background = mesh_.load(tiles);
        if (!background) Log::error("Detour refused the navigation mesh built ahead for " + cacheName);
    }
    if (!background && !path.empty()) {
        std::string why;
        lastCacheResult_ = NavMeshCache::load(path, key, input, settings, tiles, &why);
        if (lastCacheResult_ == NavMeshCache::LoadResult::Loaded) {
            cached = mesh_.load(tiles);
            // Sound file, but Detour refuses its tiles (another Detour build): rebuild.
            if (!cached) {
                lastCacheResult_ = NavMeshCache::LoadResult::Damaged;
                why = "Detour refuses it";
            }
        }
        if (lastCacheResult_ == NavMeshCache::LoadResult::Damaged)
            Log::warning("navigation cache " + path + " is damaged (" + why + "); rebuilding the mesh");
    }
    if (!cached && !background) {
        tiles = buildNavMeshTiles(input, settings);
        // A freshly built mesh is written to the cache only after Detour has accepted it, and an
        // empty one is not written.
        if (!mesh_.load(tiles)) {
            Log::error("Detour refused the navigation mesh built for " + cacheName);
            mesh_.clear();
        } else if (!path.empty() && !tiles.empty()) {
            NavMeshCache::save(path, key, tiles);
        }
    }
    // The old indices refer to the crowd of the previous mesh and mean nothing once init has run.
    for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
    crowd_.init(mesh_);

    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    Log::info(str("navigation mesh", cacheName.empty() ? "" : " of " + cacheName, ": ", mesh_.polygonCount(),
                  " polygons in ", fixed(ms, 1), " ms", cached ? " (cached)" : "",
                  background ? " (built ahead)" : ""));
    if (Trace::active())
        Trace::write({{"type", "nav"},
                      {"scene", cacheName},
                      {"polys", mesh_.polygonCount()},
                      {"ms", ms},
                      {"cached", cached},
                      {"background", background}});
    noMeshLogged_ = false;
    return mesh_.polygonCount();
}

void NavigationSystem::prebuild(const std::string& cacheName, NavMeshInput input,
                                const NavMeshBuildSettings& settings) {
    // Computed before the input is moved into the worker's object below.
    const uint64_t key = navCacheKey(input, settings);
    if (prebuild_ && prebuild_->cacheName() == cacheName && prebuild_->key() == key) return;
    // From here on the earlier build ahead is gone, even if the new input turns out to be empty or
    // its mesh is already cached.
    prebuild_.reset();
    prebuilt_ = {};
    prebuiltReady_ = false;
    if (input.empty()) return;
    if (const std::string path = cachePath(cacheName); !path.empty()) {
        NavMeshTiles cached;
        // The load serves as a test: the tiles are dropped, and build reads the file again when
        // the scene loads.
        if (NavMeshCache::load(path, key, input, settings, cached) == NavMeshCache::LoadResult::Loaded)
            return;
    }
    prebuild_ = std::make_unique<NavMeshPrebuild>(cacheName, key, std::move(input), settings);
}

void NavigationSystem::savePrebuild() {
    // prebuiltReady_ makes sure the tiles are taken once. prebuild_ itself is kept, since build
    // still needs its name and key to recognise the mesh.
    if (!prebuild_ || prebuiltReady_) return;
    prebuilt_ = prebuild_->take();
    prebuiltReady_ = true;
    if (const std::string path = cachePath(prebuild_->cacheName()); !path.empty() && !prebuilt_.empty())
        NavMeshCache::save(path, prebuild_->key(), prebuilt_);
    Log::info(str("navigation mesh of ", prebuild_->cacheName(), " built ahead: ", prebuilt_.polygonCount,
                  " polygons in ", fixed(prebuild_->buildMs(), 1), " ms"));
}

void NavigationSystem::reportNoMesh() {
    // sceneLoaded and build clear the flag, so a new mesh or scene can be reported again.
    if (!noMeshLogged_) Log::warning("a navigation query found no navigation mesh in this scene");
    noMeshLogged_ = true;
}

void NavigationSystem::animate(double dt) {
    // Asking finished() first keeps the frame from waiting on the worker.
    if (prebuild_ && prebuild_->finished()) savePrebuild();
    crowd_.tick(static_cast<float>(dt), agents_);
}

void NavigationSystem::addAgent(NavMeshAgent& agent) {
    // Adding an agent twice has no effect; a second entry would hand it to the crowd's tick twice.
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

// Has to run before the agent is destroyed: the list holds plain pointers that the loops above
// dereference. An agent not in the list is simply not found by the erase.
void NavigationSystem::removeAgent(NavMeshAgent& agent) {
    crowd_.remove(agent);
    std::erase(agents_, &agent);
}

}  // namespace bm
