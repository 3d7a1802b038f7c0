/*
 * Runs buildNavMeshTiles on its own thread, which alone writes the results until take or the
 * destructor joins it.
 */
#include "engine/nav/NavMeshPrebuild.h"

#include <chrono>

#include "engine/core/Log.h"

namespace bm {

NavMeshPrebuild::NavMeshPrebuild(std::string cacheName, uint64_t key, NavMeshInput input,
                                 NavMeshBuildSettings settings)
    : cacheName_(std::move(cacheName)), key_(key), input_(std::move(input)), settings_(settings) {
    worker_ = std::thread([this] {
        const auto started = std::chrono::steady_clock::now();
        tiles_ = buildNavMeshTiles(input_, settings_, {&cancel_, &problems_});
        buildMs_ =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        // Set last, so a caller that sees true knows the tiles and the time are written.
        finished_ = true;
    });
}

NavMeshPrebuild::~NavMeshPrebuild() {
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

NavMeshTiles NavMeshPrebuild::take() {
    if (worker_.joinable()) worker_.join();
    for (const NavBuildProblem& p : problems_) {
        if (p.error)
            Log::error(p.text);
        else
            Log::warning(p.text);
    }
    problems_.clear();
    NavMeshTiles out = std::move(tiles_);
    // A move leaves the plain numbers behind, such as polygonCount; this resets them too.
    tiles_ = {};
    return out;
}

}  // namespace bm
