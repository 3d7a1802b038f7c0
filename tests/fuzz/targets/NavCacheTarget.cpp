#include "tests/fuzz/targets/NavCacheTarget.h"

#include <cstring>

#include "engine/core/Fnv1a.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshRuntime.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/targets/FuzzScratch.h"

namespace bm::fuzz {

const NavMeshInput& navFuzzInput() {
    static const NavMeshInput input = [] {
        NavMeshInput in;
        in.addBox({0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f}, Mat4(1.f));
        in.addBox({4.f, 1.f, 4.f}, {2.f, 2.f, 2.f}, Mat4(1.f), 2);
        return in;
    }();
    return input;
}

// Small tiles, so a real cache of the scene holds several and stays a few kilobytes.
const NavMeshBuildSettings& navFuzzSettings() {
    static const NavMeshBuildSettings settings = [] {
        NavMeshBuildSettings s;
        s.cellSize = 0.5f;
        s.cellHeight = 0.2f;
        s.tileCells = 16;
        s.threads = 1;
        return s;
    }();
    return settings;
}

// The header NavMeshCache writes: magic, version, reserved, key, payload size, checksum.
std::string framedNavCache(const uint8_t* payload, size_t size) {
    const uint32_t version = NavMeshCache::kFormatVersion, reserved = 0;
    const uint64_t key = navCacheKey(navFuzzInput(), navFuzzSettings()), payloadSize = size;
    Fnv1a sum;
    sum.add(payload, size);
    const uint64_t checksum = sum.value;
    std::string file = "BMNAVMSH";
    const auto put = [&](const auto& value) {
        file.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    put(version);
    put(reserved);
    put(key);
    put(payloadSize);
    put(checksum);
    file.append(reinterpret_cast<const char*>(payload), size);
    return file;
}

// Whatever passes the loader's checks goes to Detour and is queried, as the game would.
void fuzzNavCache(const uint8_t* data, size_t size) {
    const std::string file = framedNavCache(data, size);
    const std::string path =
        writeScratchFile("nav.cache", reinterpret_cast<const uint8_t*>(file.data()), file.size());
    NavMeshTiles tiles;
    const auto key = navCacheKey(navFuzzInput(), navFuzzSettings());
    if (NavMeshCache::load(path, key, navFuzzInput(), navFuzzSettings(), tiles) !=
        NavMeshCache::LoadResult::Loaded)
        return;
    NavMeshRuntime runtime;
    if (!runtime.load(tiles)) return;
    NavMeshPath route;
    runtime.calculatePath({-8.f, 0.f, -8.f}, {8.f, 0.f, 8.f}, kNavAllAreas, route);
}

}  // namespace bm::fuzz
