// Cache files made to pass the file's own checks (magic, version, size, checksum, key) with
// tiles Detour must never see: each one is refused and the mesh rebuilt.
#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>

#include "engine/core/Fnv1a.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshCache.h"
#include "tests/engine/nav/NavTestWorld.h"
#include "tests/support/TestFiles.h"

using namespace bm;
using namespace bm::test;

namespace {

using Result = NavMeshCache::LoadResult;
// The value does not matter: saveAndLoad and the direct calls pass the same key to save and load,
// so the key never causes a refusal.
constexpr uint64_t kKey = 42;

// Rounds a non-negative size up to a multiple of 4, the padding Detour puts after each part of a
// tile: 14 + 3 = 17, and clearing the two low bits gives 16. A size of 16 stays 16.
int align4(int size) {
    return (size + 3) & ~3;
}

// Reads and writes the parts of one Detour tile in place.
struct TileEdit {
    // Refers to the caller's tile, so edits land there directly and the vector must outlive this
    // object.
    std::vector<unsigned char>& bytes;

    // Copied out with memcpy because the tile is plain bytes, with no header object in it to refer
    // to. The tile must hold at least a whole header.
    dtMeshHeader header() const {
        dtMeshHeader h;
        std::memcpy(&h, bytes.data(), sizeof h);
        return h;
    }
    void setHeader(const dtMeshHeader& h) { std::memcpy(bytes.data(), &h, sizeof h); }
    void editHeader(const std::function<void(dtMeshHeader&)>& edit) {
        dtMeshHeader h = header();
        edit(h);
        setHeader(h);
    }
    // The offsets follow Detour's order: header, vertices, polygons, links, detail meshes, detail
    // vertices, detail triangles, search tree. Each one is worked out from the counts in the
    // header at the time of the call, so changing a count first would shift the offsets of the
    // parts behind it.
    int vertsAt() const { return align4(sizeof(dtMeshHeader)); }
    // A vertex is three floats, 12 bytes: 5 vertices take 60 bytes.
    int polysAt() const { return vertsAt() + align4(12 * header().vertCount); }
    int detailMeshesAt() const {
        return polysAt() + align4(static_cast<int>(sizeof(dtPoly)) * header().polyCount) +
               align4(static_cast<int>(sizeof(dtLink)) * header().maxLinkCount);
    }
    int detailTrisAt() const {
        return detailMeshesAt() + align4(static_cast<int>(sizeof(dtPolyDetail)) * header().detailMeshCount) +
               align4(12 * header().detailVertCount);
    }
    // A detail triangle takes four bytes, three vertex indices and one of flags.
    int bvTreeAt() const { return detailTrisAt() + align4(4 * header().detailTriCount); }

    // Changes the element of type T at the given index, counted from the offset: it is copied out,
    // changed and copied back. Nothing here checks the bounds, so the offset and index must name
    // an element that exists in the tile.
    template <class T>
    void edit(int offset, int index, const std::function<void(T&)>& change) {
        T value;
        unsigned char* at = bytes.data() + offset + index * static_cast<int>(sizeof(T));
        std::memcpy(&value, at, sizeof value);
        change(value);
        std::memcpy(at, &value, sizeof value);
    }
};

// Members are initialised in the order they are declared, and each of the last three needs those
// before it: the world supplies input and settings, and these two make the good tiles.
struct NavCacheCrafted : testing::Test {
    TempFolder folder;
    NavWorldEngine world;
    NavMeshInput input = world.nav->collect(world.engine.scenes().activeScene());
    NavMeshBuildSettings settings = world.nav->options().build;
    NavMeshTiles good = buildNavMeshTiles(input, settings);

    std::string file() const { return folder.file("NavWorld.navmesh"); }
    // The save is expected to succeed even for crafted tiles, so a refusal can only come from the
    // load, which compares them with the scene's input and settings.
    Result saveAndLoad(const NavMeshTiles& tiles, std::string* why = nullptr) {
        EXPECT_TRUE(NavMeshCache::save(file(), kKey, tiles));
        NavMeshTiles loaded;
        return NavMeshCache::load(file(), kKey, input, settings, loaded, why);
    }
};

}  // namespace

TEST_F(NavCacheCrafted, EveryTileFieldDetourTrustsIsCheckedAgainstTheFileAndTheScene) {
    // The case that stores the same tile twice writes to the second tile.
    ASSERT_GE(good.tiles.size(), 2u);
    // The untouched tiles must load, otherwise the refusals below would prove nothing about the
    // edits.
    ASSERT_EQ(saveAndLoad(good), Result::Loaded);

    // Moving the whole input by 37 and 11 metres gives a mesh that is sound in itself but lies in
    // the wrong place.
    NavMeshInput shifted = input;
    for (Vec3& p : shifted.positions) p += Vec3(37.f, 0.f, 11.f);
    const NavMeshTiles otherScene = buildNavMeshTiles(shifted, settings);

    using Edit = std::function<void(NavMeshTiles&)>;
    // Turns an edit of the first tile into an edit of the whole set. The inner lambda keeps its
    // own copy of the edit, because the argument is gone by the time the case runs.
    const auto tile0 = [](const std::function<void(TileEdit&)>& edit) -> Edit {
        return [edit](NavMeshTiles& t) {
            TileEdit e{t.tiles[0]};
            edit(e);
        };
    };
    const auto header0 = [&](const std::function<void(dtMeshHeader&)>& edit) {
        return tile0([edit](TileEdit& e) { e.editHeader(edit); });
    };
    const auto poly0 = [&](const std::function<void(dtPoly&)>& edit) {
        return tile0([edit](TileEdit& e) { e.edit<dtPoly>(e.polysAt(), 0, edit); });
    };
    // Ordered comparisons with NaN are false, so a test such as "less than the minimum or more
    // than the maximum" would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        Edit craft;
    } cases[] = {
        {"a tile table of 2^31-1 entries",
         [](NavMeshTiles& t) { t.maxTiles = std::numeric_limits<int>::max(); }},
        {"a NaN tile size", [&](NavMeshTiles& t) { t.tileWorldSize = nan; }},
        {"no tiles", [](NavMeshTiles& t) { t.tiles.clear(); }},
        {"another scene's mesh under this scene's key", [&](NavMeshTiles& t) { t = otherScene; }},
        {"a grid moved a metre", [](NavMeshTiles& t) { t.origin.x += 1.f; }},
        {"more polygons a tile than the references hold", [](NavMeshTiles& t) { t.maxPolysPerTile *= 4; }},
        {"another agent", [](NavMeshTiles& t) { t.agentRadius = 0.1f; }},
        {"a polygon count that is not the tiles'", [](NavMeshTiles& t) { t.polygonCount += 1; }},
        {"the same tile twice", [](NavMeshTiles& t) { t.tiles[1] = t.tiles[0]; }},
        {"a tile cut short", [](NavMeshTiles& t) { t.tiles[0].resize(sizeof(dtMeshHeader) / 2); }},
        {"a tile without Detour's magic", header0([](dtMeshHeader& h) { h.magic = 0; })},
        {"a tile outside the grid", header0([](dtMeshHeader& h) { h.x = 9; })},
        {"a tile on another layer", header0([](dtMeshHeader& h) { h.layer = 1; })},
        {"more polygons than the bytes hold", header0([](dtMeshHeader& h) { h.polyCount += 40; })},
        {"no links at all", header0([](dtMeshHeader& h) { h.maxLinkCount = 0; })},
        {"a negative vertex count", header0([](dtMeshHeader& h) { h.vertCount = -3; })},
        {"off-mesh connections", header0([](dtMeshHeader& h) { h.offMeshConCount = 1; })},
        {"a NaN bound", header0([&](dtMeshHeader& h) { h.bmax[1] = nan; })},
        {"bounds in another city", header0([](dtMeshHeader& h) { h.bmin[0] -= 500.f, h.bmax[0] -= 500.f; })},
        {"a NaN search-tree scale", header0([&](dtMeshHeader& h) { h.bvQuantFactor = nan; })},
        {"a polygon with a vertex past the tile's", poly0([](dtPoly& p) { p.verts[1] = 60000; })},
        {"a polygon with a neighbour past the tile's", poly0([](dtPoly& p) { p.neis[0] = 5000; })},
        {"a polygon with an unknown side", poly0([](dtPoly& p) { p.neis[0] = DT_EXT_LINK | 0x40; })},
        {"a polygon of nine corners", poly0([](dtPoly& p) { p.vertCount = 9; })},
        {"a polygon in area 0", poly0([](dtPoly& p) { p.setArea(0); })},
        {"an off-mesh polygon", poly0([](dtPoly& p) { p.setType(DT_POLYTYPE_OFFMESH_CONNECTION); })},
        {"a NaN vertex",
         tile0([&](TileEdit& e) { e.edit<float>(e.vertsAt(), 1, [&](float& v) { v = nan; }); })},
        {"a detail mesh past the detail vertices", tile0([](TileEdit& e) {
             e.edit<dtPolyDetail>(e.detailMeshesAt(), 0, [](dtPolyDetail& d) { d.vertBase = 1u << 30; });
         })},
        {"a polygon without detail triangles", tile0([](TileEdit& e) {
             e.edit<dtPolyDetail>(e.detailMeshesAt(), 0, [](dtPolyDetail& d) { d.triCount = 0; });
         })},
        {"a detail triangle naming a vertex the polygon lacks", tile0([](TileEdit& e) {
             // The index is a single byte that selects among the polygon's corners and its detail
             // vertices; 200 lies beyond both.
             e.edit<unsigned char>(e.detailTrisAt(), 0, [](unsigned char& i) { i = 200; });
         })},
        {"a search-tree leaf past the polygons",
         tile0([](TileEdit& e) { e.edit<dtBVNode>(e.bvTreeAt(), 1, [](dtBVNode& n) { n.i = 1 << 20; }); })},
        {"a search-tree jump past its end", tile0([](TileEdit& e) {
             // In Detour's search tree a node with a non-negative i is a leaf naming a polygon,
             // and a negative i tells how many nodes to skip. This one would skip about a million.
             e.edit<dtBVNode>(e.bvTreeAt(), 0, [](dtBVNode& n) { n.i = -(1 << 20); });
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh copy, so one edit cannot hide behind another.
        NavMeshTiles crafted = good;
        c.craft(crafted);
        std::string why;
        EXPECT_EQ(saveAndLoad(crafted, &why), Result::Damaged);
        EXPECT_FALSE(why.empty());
    }
}

TEST_F(NavCacheCrafted, ACraftedFileUnderTheScenesKeyIsRebuiltAndReplaced) {
    // The key the navigation system files this world's mesh under.
    Fnv1a key;
    // The order matters, since the hash depends on it: content first, then the builder version.
    key.addValue(input.contentHash(settings));
    key.addValue(kNavBuilderVersion);
    NavMeshTiles crafted = good;
    // Both temporary editors refer to the same bytes; one works out where the polygons start, the
    // other makes the change. 65535 is the largest value a 16-bit vertex index can hold.
    TileEdit{crafted.tiles[0]}.edit<dtPoly>(TileEdit{crafted.tiles[0]}.polysAt(), 0,
                                            [](dtPoly& p) { p.verts[0] = 65535; });
    ASSERT_TRUE(NavMeshCache::save(file(), key.value, crafted));

    // Listening has to start before the engine is made, because its constructor already loads the
    // world and meets the crafted file.
    LoggedWarnings warnings;
    Log::setEcho(false);
    NavWorldEngine cached(folder.path().string());
    Log::setEcho(true);
    EXPECT_EQ(cached.nav->lastCacheResult(), Result::Damaged);
    EXPECT_EQ(warnings.count("names a vertex the tile does not have"), 1);
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::calculatePath(kWest, kEast, NavMesh::AllAreas, path));
    // A further engine finds a file it accepts, so the rebuilt mesh did replace the crafted one.
    EXPECT_EQ(NavWorldEngine(folder.path().string()).nav->lastCacheResult(), Result::Loaded);
}

TEST_F(NavCacheCrafted, AFolderOrALinkWhereTheFileShouldBeIsNeverReadOrWrittenThrough) {
    std::filesystem::create_directory(file());
    std::string why;
    NavMeshTiles loaded;
    EXPECT_EQ(NavMeshCache::load(file(), kKey, input, settings, loaded, &why), Result::Damaged);
    EXPECT_EQ(why, "it is a directory");
    LoggedWarnings warnings;
    Log::setEcho(false);
    EXPECT_FALSE(NavMeshCache::save(file(), kKey, good));
    // The folder has to go before a link can be made under the same name.
    std::filesystem::remove(file());

    // A link in the file's place, and one where its temporary file goes.
    const std::string outside = folder.file("outside.txt");
    writeFile(outside, "the player's own file");
    std::filesystem::create_symlink(outside, file());
    EXPECT_FALSE(NavMeshCache::save(file(), kKey, good));
    EXPECT_EQ(readFile(outside), "the player's own file");
    // Removes the link itself and leaves its target alone.
    std::filesystem::remove(file());
    // A link at the temporary name must not stop the save, nor lead it into the file outside.
    std::filesystem::create_symlink(outside, file() + ".tmp");
    EXPECT_TRUE(NavMeshCache::save(file(), kKey, good));
    Log::setEcho(true);
    EXPECT_EQ(readFile(outside), "the player's own file");
    // The final name must hold a real file: a link moved into place would still point outside.
    EXPECT_FALSE(std::filesystem::is_symlink(file()));
    EXPECT_EQ(NavMeshCache::load(file(), kKey, input, settings, loaded), Result::Loaded);
    EXPECT_EQ(warnings.count("never written through one"), 1);
    EXPECT_EQ(warnings.lines.size(), 2u);
}
