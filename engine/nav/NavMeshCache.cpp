/*
 * Stores a built mesh as one file, a fixed header followed by a payload of raw values, and reads
 * it back. save fills the payload first, since the header needs its size and checksum. load goes
 * through read, which checks the file itself, and then has the tiles checked against the grid
 * planned from the input and settings. read and save must name the same fields in the same order
 * and widths, and a change of layout needs a new kFormatVersion, so that older files come back
 * Stale.
 */
#include "engine/nav/NavMeshCache.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Fnv1a.h"
#include "engine/core/Log.h"
#include "engine/core/ReadFile.h"
#include "engine/core/SafeWrite.h"
#include "engine/nav/NavMeshTilesCheck.h"

namespace bm {
namespace {

// Eight characters with no terminating zero, so it is compared with memcmp and not as a string.
constexpr char kMagic[8] = {'B', 'M', 'N', 'A', 'V', 'M', 'S', 'H'};

struct Header {
    char magic[8];
    uint32_t version;
    // Fills the gap before the 8-byte key, so the struct has no padding; save leaves it 0 and read
    // ignores it.
    uint32_t reserved;
    uint64_t key;
    uint64_t payloadSize;
    uint64_t checksum;
};
// 8 + 4 + 4 + 8 + 8 + 8 = 40: the struct is copied to and from the file as it lies in memory.
static_assert(sizeof(Header) == 40);

struct Writer {
    std::vector<unsigned char> bytes;
    // Appends the object's own bytes, so callers cast to fixed-width types first.
    template <class T>
    void put(const T& v) {
        const auto* p = reinterpret_cast<const unsigned char*>(&v);
        bytes.insert(bytes.end(), p, p + sizeof(T));
    }
};

// Every read checks the remaining length: a bad size field must not read past the end.
struct Reader {
    const unsigned char* p;
    size_t left;
    // Stays false after the first short read, so a run of reads can be checked once at its end.
    bool ok = true;
    template <class T>
    T get() {
        T v{};
        if (left < sizeof(T)) {
            ok = false;
            return v;
        }
        // Tile blobs can have odd lengths, so p may be unaligned; memcpy copes with that where a
        // cast would not.
        std::memcpy(&v, p, sizeof(T));
        p += sizeof(T);
        left -= sizeof(T);
        return v;
    }
};

uint64_t checksum(const unsigned char* data, size_t size) {
    Fnv1a h;
    h.add(data, size);
    return h.value;
}

}  // namespace

const char* navCacheResultName(NavMeshCache::LoadResult result) {
    switch (result) {
        case NavMeshCache::LoadResult::Loaded:
            return "loaded";
        case NavMeshCache::LoadResult::Missing:
            return "missing";
        case NavMeshCache::LoadResult::Stale:
            return "stale";
        case NavMeshCache::LoadResult::Damaged:
            return "damaged";
    }
    return "?";
}

NavMeshCache::LoadResult NavMeshCache::load(const std::string& path, uint64_t key, const NavMeshInput& input,
                                            const NavMeshBuildSettings& settings, NavMeshTiles& tiles,
                                            std::string* why) {
    std::string problem;
    const LoadResult result = read(path, key, tiles, problem);
    if (result == LoadResult::Loaded)
        problem = checkNavMeshTiles(tiles, planNavTileGrid(input, settings), settings);
    // Missing and Stale leave the problem empty and pass through here, with `tiles` untouched.
    if (problem.empty()) return result;
    // read has already filled `tiles` when the tile check fails, so they are emptied before the
    // caller sees them.
    tiles = {};
    if (why) *why = problem;
    return LoadResult::Damaged;
}

NavMeshCache::LoadResult NavMeshCache::read(const std::string& path, uint64_t key, NavMeshTiles& tiles,
                                            std::string& problem) {
    const FileRead read = readFileBytes(path);
    if (read.status == FileRead::Status::Missing) return LoadResult::Missing;
    if (!read.read()) {
        problem = read.error;
        return LoadResult::Damaged;
    }
    const auto* file = reinterpret_cast<const unsigned char*>(read.bytes.data());
    const size_t fileSize = read.bytes.size();
    // Set ahead for the Damaged returns below; the Stale returns clear it first, because load
    // turns a non-empty problem into Damaged.
    problem = "its header, size or checksum is wrong";
    Header h{};
    if (fileSize < sizeof(Header)) return LoadResult::Damaged;
    std::memcpy(&h, file, sizeof(Header));
    if (std::memcmp(h.magic, kMagic, sizeof(kMagic)) != 0) return LoadResult::Damaged;
    // Tested before size and checksum, since another version may lay out the rest differently.
    if (h.version != kFormatVersion) {
        problem.clear();
        return LoadResult::Stale;
    }
    // Must match exactly: a 1040-byte file needs a payloadSize of 1000, so both a cut and a
    // lengthened file fail.
    if (h.payloadSize != fileSize - sizeof(Header)) return LoadResult::Damaged;
    const unsigned char* payload = file + sizeof(Header);
    if (checksum(payload, h.payloadSize) != h.checksum) return LoadResult::Damaged;
    problem.clear();
    if (h.key != key) return LoadResult::Stale;
    problem = "its tile list is cut or padded";

    Reader r{payload, h.payloadSize};
    NavMeshTiles t;
    t.origin.x = r.get<float>();
    t.origin.y = r.get<float>();
    t.origin.z = r.get<float>();
    t.tileWorldSize = r.get<float>();
    t.maxTiles = r.get<int32_t>();
    t.maxPolysPerTile = r.get<int32_t>();
    t.polygonCount = r.get<int32_t>();
    t.agentRadius = r.get<float>();
    t.agentHeight = r.get<float>();
    t.agentClimb = r.get<float>();
    const auto count = r.get<uint32_t>();
    // The sign test matters because of the cast: a maxTiles of -1 would become 4294967295 and let
    // nearly any count through.
    if (!r.ok || count > static_cast<uint32_t>(t.maxTiles) || t.maxTiles <= 0) return LoadResult::Damaged;
    for (uint32_t i = 0; i < count && r.ok; ++i) {
        const auto size = r.get<uint32_t>();
        // Checked before the blob is copied, so r.p + size stays inside the payload.
        if (!r.ok || size == 0 || size > r.left) return LoadResult::Damaged;
        t.tiles.emplace_back(r.p, r.p + size);
        r.p += size;
        r.left -= size;
    }
    if (!r.ok || r.left != 0) return LoadResult::Damaged;
    problem.clear();
    // The caller's tiles are replaced only once the whole payload has been read.
    tiles = std::move(t);
    return LoadResult::Loaded;
}

bool NavMeshCache::save(const std::string& path, uint64_t key, const NavMeshTiles& tiles) {
    Writer w;
    w.put(tiles.origin.x);
    w.put(tiles.origin.y);
    w.put(tiles.origin.z);
    w.put(tiles.tileWorldSize);
    w.put(static_cast<int32_t>(tiles.maxTiles));
    w.put(static_cast<int32_t>(tiles.maxPolysPerTile));
    w.put(static_cast<int32_t>(tiles.polygonCount));
    w.put(tiles.agentRadius);
    w.put(tiles.agentHeight);
    w.put(tiles.agentClimb);
    w.put(static_cast<uint32_t>(tiles.tiles.size()));
    for (const auto& tile : tiles.tiles) {
        w.put(static_cast<uint32_t>(tile.size()));
        w.bytes.insert(w.bytes.end(), tile.begin(), tile.end());
    }
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof(kMagic));
    h.version = kFormatVersion;
    h.key = key;
    h.payloadSize = w.bytes.size();
    h.checksum = checksum(w.bytes.data(), w.bytes.size());

    std::error_code ec;
    const std::filesystem::path target(path);
    if (target.has_parent_path()) {
        // The cache's own folder is the game's too: a link there would lead the file outside.
        if (isSymlink(target.parent_path().string())) {
            Log::warning("cannot write the navigation cache " + path +
                         ": its folder is a link, and files "
                         "here are never written through one");
            return false;
        }
        // The error code keeps this from throwing; it is not looked at, as replaceFile then
        // reports whether the write worked.
        std::filesystem::create_directories(target.parent_path(), ec);
    }
    std::string bytes(reinterpret_cast<const char*>(&h), sizeof(h));
    bytes.append(reinterpret_cast<const char*>(w.bytes.data()), w.bytes.size());
    std::string error;
    if (!replaceFile(path, bytes, error)) {
        Log::warning("cannot write the navigation cache " + path + ": " + error);
        return false;
    }
    return true;
}

}  // namespace bm
