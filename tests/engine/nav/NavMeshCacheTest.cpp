/*
 * Checks when the navigation system reuses its mesh file and when it builds anew. Each simulated
 * session is a separate engine that shares only the cache folder with the others, so whatever the
 * second one knows must come from the file. The outcome is read from the last cache result, from
 * the trace records the fixture collects, and from logged warnings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"
#include "engine/nav/NavMesh.h"
#include "tests/engine/nav/NavTestWorld.h"
#include "tests/support/TestFiles.h"

using namespace bm;
using namespace bm::test;

namespace {

using Result = NavMeshCache::LoadResult;

struct NavMeshCacheTest : testing::Test {
    TempFolder folder;
    std::vector<nlohmann::json> records;
    int listener = 0;
    void SetUp() override {
        // The listener captures the fixture, so TearDown must remove it before the fixture is
        // destroyed.
        listener = Trace::addListener([this](const nlohmann::json& r) {
            if (r["type"] == "nav") records.push_back(r);
        });
    }
    void TearDown() override { Trace::removeListener(listener); }
    std::string cacheFile() const { return folder.file("NavWorld.navmesh"); }
    // One game session: an engine that loads the world with the cache folder.
    Result loadWorld() {
        // The engine lives only for this call. The path check makes sure that the mesh can be used
        // whichever way it was obtained.
        NavWorldEngine world(folder.path().string());
        NavMeshPath path;
        EXPECT_TRUE(NavMesh::calculatePath(kWest, kEast, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
        return world.nav->lastCacheResult();
    }
};

}  // namespace

TEST_F(NavMeshCacheTest, SecondLoadComesFromTheCacheWithTheSameMesh) {
    EXPECT_EQ(loadWorld(), Result::Missing);
    EXPECT_TRUE(std::filesystem::exists(cacheFile()));
    EXPECT_EQ(loadWorld(), Result::Loaded);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["cached"], false);
    EXPECT_EQ(records[1]["cached"], true);
    EXPECT_GT(records[0]["polys"].get<int>(), 0);
    // Equal polygon counts show that the loaded mesh matches the built one.
    EXPECT_EQ(records[1]["polys"], records[0]["polys"]);
    EXPECT_TRUE(records[1]["ms"].is_number());
}

TEST_F(NavMeshCacheTest, ChangedGeometryOrSettingsRebuild) {
    NavWorldEngine world(folder.path().string());
    NavMeshInput input = world.nav->collect(world.engine.scenes().activeScene());
    ASSERT_EQ(world.nav->lastCacheResult(), Result::Missing);
    // The constructor has already built and stored this mesh, so the same input and settings find
    // it again.
    world.nav->build(input, "NavWorld");
    EXPECT_EQ(world.nav->lastCacheResult(), Result::Loaded);

    input.addObstacle({5.f, 0.f, 5.f}, {6.f, 3.f, 6.f});
    world.nav->build(input, "NavWorld");
    EXPECT_EQ(world.nav->lastCacheResult(), Result::Stale);

    // The mesh with the obstacle was stored by the build before, so the radius alone makes the
    // file stale here.
    world.nav->options().build.agentRadius = 0.3f;
    world.nav->build(input, "NavWorld");
    EXPECT_EQ(world.nav->lastCacheResult(), Result::Stale);
    world.nav->build(input, "NavWorld");
    EXPECT_EQ(world.nav->lastCacheResult(), Result::Loaded);
}

TEST_F(NavMeshCacheTest, DamagedOrForeignFileIsRebuiltAndReplaced) {
    loadWorld();
    const std::string good = readFile(cacheFile());
    ASSERT_GT(good.size(), 100u);
    struct Case {
        const char* what;
        std::function<std::string(std::string)> spoil;
        Result seen;
    } cases[] = {
        {"a flipped payload byte",
         [](std::string f) {
             // One bit changes while the length stays the same, so a check of the size alone would
             // miss it.
             f[f.size() / 2] ^= 0x40;
             return f;
         },
         Result::Damaged},
        {"truncated", [](std::string f) { return f.substr(0, f.size() - 7); }, Result::Damaged},
        {"cut inside the header", [](std::string f) { return f.substr(0, 12); }, Result::Damaged},
        {"empty", [](std::string) { return std::string(); }, Result::Damaged},
        {"another file's magic",
         [](std::string f) {
             f[0] = 'X';
             return f;
         },
         Result::Damaged},
        {"another format version",
         [](std::string f) {
             // A file of another format version is outdated, not broken, so it is rebuilt without
             // a warning.
             f[8] += 1;
             return f;
         },
         Result::Stale},
        {"a grown file", [](std::string f) { return f + "tail"; }, Result::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils the original bytes, not whatever the case before left behind.
        writeFile(cacheFile(), c.spoil(good));
        LoggedWarnings warnings;
        Log::setEcho(false);
        EXPECT_EQ(loadWorld(), c.seen);
        Log::setEcho(true);
        // Only damage is worth a warning; a stale file is an ordinary event.
        EXPECT_EQ(warnings.lines.size(), c.seen == Result::Damaged ? 1u : 0u);
        // The rebuilt mesh took the file's place.
        EXPECT_EQ(loadWorld(), Result::Loaded);
    }
}

TEST_F(NavMeshCacheTest, UnwritableFolderStillGivesAMesh) {
    // No file can be created below a path that is itself a regular file, so the save must fail
    // while the mesh in memory stays usable.
    const std::string blocked = folder.file("not-a-folder");
    writeFile(blocked, "a file where the cache folder should be");
    LoggedWarnings warnings;
    Log::setEcho(false);
    NavWorldEngine world(blocked);
    Log::setEcho(true);
    EXPECT_GT(world.nav->mesh().polygonCount(), 0);
    EXPECT_FALSE(warnings.lines.empty());
}
