#pragma once
// The built navigation mesh on disk, so a scene whose geometry has not changed loads its mesh
// in milliseconds instead of rebuilding it. The file holds a magic, a format version, the key
// of the input it was built from, the payload size and a checksum of the payload; a file that
// fails any of them (damaged, truncated, another version, another input) is not trusted. A
// file that passes them is still outside input: its tiles are checked against the scene's
// tile grid and byte by byte (NavMeshTilesCheck) before Detour sees them.
#include <cstdint>
#include <string>

#include "engine/nav/NavMeshBuilder.h"

namespace bm {

class NavMeshCache {
public:
    static constexpr uint32_t kFormatVersion = 1;

    enum class LoadResult { Loaded, Missing, Stale, Damaged };

    // Reads `path` into `tiles` when it holds a sound mesh for `key`, built from `input` with
    // `settings`. What is wrong with a Damaged file goes to `why`.
    static LoadResult load(const std::string& path, uint64_t key, const NavMeshInput& input,
                           const NavMeshBuildSettings& settings, NavMeshTiles& tiles,
                           std::string* why = nullptr);
    // Writes through a temporary file and a rename, so a killed process never leaves a
    // half-written file under the real name; never through a link. False (and a log line)
    // when it cannot write.
    static bool save(const std::string& path, uint64_t key, const NavMeshTiles& tiles);

private:
    // The file's own checks (header, size, checksum, key); `problem` says what failed.
    static LoadResult read(const std::string& path, uint64_t key, NavMeshTiles& tiles, std::string& problem);
};

const char* navCacheResultName(NavMeshCache::LoadResult result);

}  // namespace bm
