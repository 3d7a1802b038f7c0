#pragma once
// The engine's navigation: builds the scene's navigation mesh when a scene goes live (from
// every active NavMeshSurface and the static colliders of the physics world), keeps the built mesh in a cache
// file per scene, answers the NavMesh queries and moves the NavMeshAgents once a frame in the animate phase.
//
// Every build or cache load writes the trace record
//   {"type":"nav","scene":S,"polys":N,"ms":M,"cached":bool}
// (ms: wall-clock milliseconds from collecting the input to a usable mesh).
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshInput.h"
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

    void sceneLoaded(Scene& scene) override;
    void sceneUnloading(Scene& scene) override;
    void animate(double dt) override;

    // Builds (or loads from the cache entry `cacheName`) the mesh for this input and makes
    // it the current one. An empty cacheName skips the cache. Returns the polygon count.
    int build(const NavMeshInput& input, const std::string& cacheName = {});
    // The input a scene gives: every active NavMeshSurface in it, then the physics world's
    // static geometry (when the engine has physics).
    NavMeshInput collect(Scene& scene) const;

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
    NavigationOptions options_;
    NavMeshRuntime mesh_;
    NavCrowd crowd_;
    std::vector<NavMeshAgent*> agents_;
    NavMeshCache::LoadResult lastCacheResult_ = NavMeshCache::LoadResult::Missing;
    bool noMeshLogged_ = false;
};

}  // namespace bm
