#pragma once
// A scene's navigation mesh built on a worker thread before the scene is loaded (the open world
// while the splash and the menu show), so that the scene's load finds it ready instead of
// building it while the player waits. Main thread only, except the worker inside.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/nav/NavMeshBuilder.h"

namespace bm {

class NavMeshPrebuild {
public:
    // Starts building at once. `key` is the cache key of the input and settings.
    NavMeshPrebuild(std::string cacheName, uint64_t key, NavMeshInput input, NavMeshBuildSettings settings);
    // Stops the build between tiles and waits for the worker.
    ~NavMeshPrebuild();
    NavMeshPrebuild(const NavMeshPrebuild&) = delete;
    NavMeshPrebuild& operator=(const NavMeshPrebuild&) = delete;

    const std::string& cacheName() const { return cacheName_; }
    uint64_t key() const { return key_; }
    bool finished() const { return finished_.load(); }
    // Waits for the build and hands over the tiles (once; later calls give none). What the
    // build found wrong is logged here, on the caller's thread.
    NavMeshTiles take();
    // Milliseconds the build took on its thread (after take()).
    double buildMs() const { return buildMs_; }

private:
    std::string cacheName_;
    uint64_t key_;
    NavMeshInput input_;
    NavMeshBuildSettings settings_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> finished_{false};
    NavMeshTiles tiles_;
    std::vector<NavBuildProblem> problems_;
    double buildMs_ = 0.0;
    std::thread worker_;
};

}  // namespace bm
