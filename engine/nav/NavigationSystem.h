#pragma once
// The engine's navigation: builds the scene's navigation mesh when a scene goes live (from
// every active NavMeshSurface and the static colliders of the physics world), keeps the built mesh in a cache
// file per scene, answers the NavMesh queries and moves the NavMeshAgents once a frame in the animate phase.
//
// Every build or cache load writes the trace record
//   {"type":"nav","scene":S,"polys":N,"ms":M,"cached":bool,"background":bool}
// (ms: wall-clock milliseconds from collecting the input to a usable mesh; background: the mesh
// was built ahead on a worker thread by prebuild(), and ms is what the load still waited).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshInput.h"
#include "engine/nav/NavMeshPrebuild.h"
#include "engine/nav/NavMeshRuntime.h"

namespace bm {

class NavMeshAgent;

struct NavigationOptions {
    NavMeshBuildSettings build;
    // Where built meshes are kept; empty = "<user data folder>/navcache". "-" keeps none.
    std::string cacheFolder;
    // Static solid colliders on these layers are walkable geometry (area 0).
    int colliderLayers = -1;
    // Static box colliders on these layers are closed volumes (buildings): their inside and
    // roof are cut out of the mesh.
    int solidLayers = 0;
};

class NavigationSystem final : public EngineSystem {
public:
    static constexpr SystemSlot kSlot = SystemSlot::Navigation;
    explicit NavigationSystem(NavigationOptions options = {});
    ~NavigationSystem() override;

    // The running engine's navigation, or null when it has none.
    static NavigationSystem* current();

    // A scene whose sources give its input has its mesh built ahead (see prebuild) while its
    // loading screen still shows, unless another scene's build ahead is still under way.
    void sceneStaged(Scene& scene) override;
    void sceneLoaded(Scene& scene) override;
    void sceneUnloading(Scene& scene) override;
    void animate(double dt) override;

    // Builds (or loads from the cache entry `cacheName`) the mesh for this input and makes
    // it the current one. An empty cacheName skips the cache. Returns the polygon count.
    // Without settings, the options' are used.
    int build(const NavMeshInput& input, const std::string& cacheName = {});
    int build(const NavMeshInput& input, const std::string& cacheName, const NavMeshBuildSettings& settings);
    // The input a scene gives: its NavMeshSources when it has any; else every active
    // NavMeshSurface in it, then the physics world's static geometry (when the engine has physics).
    NavMeshInput collect(Scene& scene) const;
    // The settings its mesh is built with: its first NavMeshSource's, else the options'.
    NavMeshBuildSettings settingsFor(Scene& scene) const;

    // Starts building, on a worker thread with `settings.threads` threads, the mesh of a scene
    // that is not loaded yet, from the input that scene will give. When the scene loads with
    // the same input and settings, it takes this mesh (waiting for it if it is not done yet)
    // instead of building one. Nothing is started when the cache already holds the mesh or
    // it is being built; a prebuild of another scene or input replaces this one. The built
    // mesh goes into the cache as soon as it is done.
    void prebuild(const std::string& cacheName, NavMeshInput input, const NavMeshBuildSettings& settings);
    // The prebuild in progress or waiting to be taken, if any (tests).
    const NavMeshPrebuild* pendingPrebuild() const { return prebuild_.get(); }

    const NavMeshRuntime& mesh() const { return mesh_; }
    NavCrowd& crowd() { return crowd_; }
    NavigationOptions& options() { return options_; }
    std::string cachePath(const std::string& cacheName) const;
    // What the last build did with the cache (tests and the trace).
    NavMeshCache::LoadResult lastCacheResult() const { return lastCacheResult_; }

    // A query found no mesh: logged once per scene.
    void reportNoMesh();

    // NavMeshAgent's onEnable / onDisable.
    void addAgent(NavMeshAgent& agent);
    void removeAgent(NavMeshAgent& agent);

private:
    // Saves a finished prebuild's mesh to the cache, once.
    void savePrebuild();

    NavigationOptions options_;
    std::unique_ptr<NavMeshPrebuild> prebuild_;
    NavMeshTiles prebuilt_;  // a finished prebuild's tiles, saved, waiting for its scene
    bool prebuiltReady_ = false;
    NavMeshRuntime mesh_;
    NavCrowd crowd_;
    std::vector<NavMeshAgent*> agents_;
    NavMeshCache::LoadResult lastCacheResult_ = NavMeshCache::LoadResult::Missing;
    bool noMeshLogged_ = false;
};

}  // namespace bm
