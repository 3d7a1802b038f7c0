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
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PrefsPath.h"

namespace bm {
namespace {

// Scene names become file names: anything but letters, digits, '-' and '_' turns into '_'.
std::string fileNameFor(const std::string& name) {
    std::string out = name.empty() ? std::string("scene") : name;
    for (char& c : out)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    return out;
}

}  // namespace

NavigationSystem::NavigationSystem(NavigationOptions options) : options_(std::move(options)) {}

NavigationSystem::~NavigationSystem() {
    for (NavMeshAgent* a : agents_) {
        a->system_ = nullptr;
        a->crowdIndex_ = -1;
    }
}

NavigationSystem* NavigationSystem::current() {
    Engine* engine = Engine::tryCurrent();
    return engine ? engine->system<NavigationSystem>() : nullptr;
}

std::string NavigationSystem::cachePath(const std::string& cacheName) const {
    if (cacheName.empty() || options_.cacheFolder == "-") return {};
    const std::string folder =
        options_.cacheFolder.empty() ? userDataFolder() + "/navcache" : options_.cacheFolder;
    return folder + "/" + fileNameFor(cacheName) + ".navmesh";
}

NavMeshInput NavigationSystem::collect(Scene& scene) const {
    NavMeshInput input;
    for (const auto& object : scene.objects()) {
        if (!object || !object->activeInHierarchy() || object->isTemplate()) continue;
        for (NavMeshSurface* surface : object->getComponents<NavMeshSurface>()) surface->collect(input);
        if (!options_.solidLayers || !((static_cast<unsigned>(options_.solidLayers) >> object->layer()) & 1u))
            continue;
        for (BoxCollider* box : object->getComponents<BoxCollider>())
            if (box->inWorld() && !box->isTrigger() && !box->getComponentInParent<Rigidbody>())
                input.addObstacleBox(box->center(), box->size(), box->transform().localToWorldMatrix());
    }
    Engine* engine = Engine::tryCurrent();
    if (PhysicsSystem* physics = engine ? engine->system<PhysicsSystem>() : nullptr) {
        const TriangleMesh geometry = physics->world().staticGeometry(options_.colliderLayers);
        input.addMesh(geometry.positions, geometry.indices, Mat4(1.f));
    }
    return input;
}

void NavigationSystem::sceneLoaded(Scene& scene) {
    noMeshLogged_ = false;
    const NavMeshInput input = collect(scene);
    if (input.empty()) {
        mesh_.clear();
        crowd_.clear();
        for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
        return;
    }
    build(input, scene.name());
}

void NavigationSystem::sceneUnloading(Scene& scene) {
    if (Engine* engine = Engine::tryCurrent(); !engine || &engine->scenes().activeScene() != &scene) return;
    crowd_.clear();
    mesh_.clear();
    for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
}

int NavigationSystem::build(const NavMeshInput& input, const std::string& cacheName) {
    const auto started = std::chrono::steady_clock::now();
    Fnv1a key;
    key.addValue(input.contentHash(options_.build));
    key.addValue(kNavBuilderVersion);
    const std::string path = cachePath(cacheName);

    NavMeshTiles tiles;
    bool cached = false;
    lastCacheResult_ = NavMeshCache::LoadResult::Missing;
    if (!path.empty()) {
        std::string why;
        lastCacheResult_ = NavMeshCache::load(path, key.value, input, options_.build, tiles, &why);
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
    if (!cached) {
        tiles = buildNavMeshTiles(input, options_.build);
        if (!mesh_.load(tiles)) {
            Log::error("Detour refused the navigation mesh built for " + cacheName);
            mesh_.clear();
        } else if (!path.empty() && !tiles.empty()) {
            NavMeshCache::save(path, key.value, tiles);
        }
    }
    for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
    crowd_.init(mesh_);

    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    Log::info(str("navigation mesh", cacheName.empty() ? "" : " of " + cacheName, ": ", mesh_.polygonCount(),
                  " polygons in ", fixed(ms, 1), " ms", cached ? " (cached)" : ""));
    if (Trace::active())
        Trace::write({{"type", "nav"},
                      {"scene", cacheName},
                      {"polys", mesh_.polygonCount()},
                      {"ms", ms},
                      {"cached", cached}});
    noMeshLogged_ = false;
    return mesh_.polygonCount();
}

void NavigationSystem::reportNoMesh() {
    if (!noMeshLogged_) Log::warning("a navigation query found no navigation mesh in this scene");
    noMeshLogged_ = true;
}

void NavigationSystem::animate(double dt) {
    crowd_.tick(static_cast<float>(dt), agents_);
}

void NavigationSystem::addAgent(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavigationSystem::removeAgent(NavMeshAgent& agent) {
    crowd_.remove(agent);
    std::erase(agents_, &agent);
}

}  // namespace bm
