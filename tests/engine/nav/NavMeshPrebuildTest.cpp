/*
 * Checks meshes that are built ahead of a scene load from a NavMeshSource or from input handed
 * over directly. A prebuild is held as pending until a load takes it, drops it as stale, or a
 * later one replaces it; finished work also goes to the cache folder. The tests follow this
 * through the pending pointer, the files in the folder and the trace records, whose background and
 * cached fields tell where a mesh came from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Trace.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "tests/engine/nav/NavTestWorld.h"
#include "tests/support/TestFiles.h"

using namespace bm;
using namespace bm::test;

namespace {

// Two grounds joined by a strip, a building on the west one.
NavMeshInput sourceInput(float eastEdge = 20.f) {
    NavMeshInput input;
    // The quads meet without gaps: x from -20 to -2, from -2 to 2, and from 2 to the east edge.
    // For an edge of 20 the last one has its centre at 11 and a width of 18; for 30 they are 16
    // and 28.
    input.addQuad(Vec3(-11.f, 0.f, 0.f), Vec2(18.f, 40.f));
    input.addQuad(Vec3(0.f, 0.f, 0.f), Vec2(4.f, 40.f));
    input.addQuad(Vec3((2.f + eastEdge) * 0.5f, 0.f, 0.f), Vec2(eastEdge - 2.f, 40.f));
    input.addObstacle(kBuilding + Vec3(-3.f, 0.f, -3.f), kBuilding + Vec3(3.f, 8.f, 3.f));
    return input;
}

NavMeshBuildSettings sourceSettings() {
    NavMeshBuildSettings s;
    s.cellSize = 0.4f;
    s.partition = NavPartition::Layers;
    return s;
}

// A scene whose navigation comes from a source, with a NavMeshSurface island beside it that
// the source leaves out.
void buildSourceWorld(Scene& scene) {
    auto& source = scene.createGameObject("Navigation").addComponent<NavMeshSource>();
    source.input = std::make_shared<const NavMeshInput>(sourceInput());
    source.settings = sourceSettings();
    // The island spans x from 55 to 65, far from the source's ground, so a hit there could only
    // come from collecting its own surface.
    addGroundBox(scene, "Island", {60.f, -0.5f, 0.f}, {10.f, 1.f, 10.f});
}

struct NavMeshPrebuildTest : testing::Test {
    TempFolder folder;
    std::vector<nlohmann::json> records;
    int listener = 0;
    void SetUp() override {
        listener = Trace::addListener([this](const nlohmann::json& r) {
            if (r["type"] == "nav") records.push_back(r);
        });
    }
    // The listener holds a pointer to the fixture and must not outlive it.
    void TearDown() override { Trace::removeListener(listener); }

    // Registers the scene without loading it, so that a test can start a prebuild first. The
    // navigation pointer refers to a system inside the engine and is valid only as long as this
    // object.
    struct World {
        Engine engine;
        NavigationSystem* nav = nullptr;
        explicit World(const std::string& cacheFolder) {
            nav = &engine.addSystem<NavigationSystem>(NavigationOptions{{}, cacheFolder});
            engine.scenes().addToBuild("SourceWorld", buildSourceWorld);
        }
        void load() { engine.scenes().loadScene("SourceWorld"); }
    };
    std::string cacheFile() const { return folder.file("SourceWorld.navmesh"); }
};

}  // namespace

TEST_F(NavMeshPrebuildTest, ASceneWithASourceIsBuiltFromItAloneWithItsSettings) {
    World world("-");
    world.load();
    Scene& scene = world.engine.scenes().activeScene();
    const NavMeshInput input = world.nav->collect(scene);
    // The positions must match the source's own exactly; a collected island would add more.
    EXPECT_EQ(input.positions, sourceInput().positions) << "the island's surface is not collected";
    EXPECT_EQ(input.obstacles.size(), 1u);
    EXPECT_EQ(world.nav->settingsFor(scene).cellSize, 0.4f);
    EXPECT_EQ(world.nav->settingsFor(scene).partition, NavPartition::Layers);

    NavMeshPath path;
    EXPECT_TRUE(NavMesh::calculatePath(kWest, kEast, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::samplePosition(kIsland, hit, 1.f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::samplePosition(kBuilding, hit, 1.f, NavMesh::AllAreas)) << "inside the building";
}

TEST_F(NavMeshPrebuildTest, TheLoadTakesTheMeshBuiltAheadAndTheCacheKeepsIt) {
    {
        // The inner scope ends the first engine before the second starts, so the second can only
        // get the mesh from the file.
        World world(folder.path().string());
        world.nav->prebuild("SourceWorld", sourceInput(), sourceSettings());
        ASSERT_NE(world.nav->pendingPrebuild(), nullptr);
        world.load();
        // The load takes the pending build, and the record marks it as made in the background and
        // not read from the cache.
        EXPECT_EQ(world.nav->pendingPrebuild(), nullptr);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0]["background"], true);
        EXPECT_EQ(records[0]["cached"], false);
        EXPECT_GT(records[0]["polys"].get<int>(), 0);
        NavMeshPath path;
        EXPECT_TRUE(NavMesh::calculatePath(kWest, kEast, NavMesh::AllAreas, path));
        EXPECT_TRUE(std::filesystem::exists(cacheFile()));
    }
    World next(folder.path().string());
    next.nav->prebuild("SourceWorld", sourceInput(), sourceSettings());
    EXPECT_EQ(next.nav->pendingPrebuild(), nullptr) << "the cache already holds it: nothing to build";
    next.load();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1]["cached"], true);
    EXPECT_EQ(records[1]["polys"], records[0]["polys"]);
}

TEST_F(NavMeshPrebuildTest, AMeshBuiltAheadFromOtherInputOrSettingsIsNotUsed) {
    NavMeshBuildSettings finer = sourceSettings();
    finer.cellSize = 0.3f;
    const struct {
        NavMeshInput input;
        // The first entry differs from the scene only in its input, the second only in its cell
        // size, so each has to be noticed by itself.
        NavMeshBuildSettings settings;
    } stale[] = {{sourceInput(30.f), sourceSettings()}, {sourceInput(), finer}};
    for (const auto& [input, settings] : stale) {
        // The records belong to the fixture and would otherwise add up over the rounds.
        records.clear();
        World world("-");
        world.nav->prebuild("SourceWorld", input, settings);
        world.load();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0]["background"], false);
        EXPECT_EQ(world.nav->pendingPrebuild(), nullptr) << "the stale build is dropped";
        NavMeshHit hit;
        // x = 25 lies on the ground that reaches to 30 but 5 past the scene's own edge at 20, well
        // beyond the reach of 1. Using the stale mesh of the first round would give a hit.
        EXPECT_FALSE(NavMesh::samplePosition(Vec3(25.f, 0.f, 0.f), hit, 1.f, NavMesh::AllAreas))
            << "the scene's own input counts";
    }
}

TEST_F(NavMeshPrebuildTest, ASceneLoadedInTheBackgroundIsBuiltAheadOnceStaged) {
    World world(folder.path().string());
    SceneManager& scenes = world.engine.scenes();
    scenes.addToBuild("Start", [](Scene&) {});
    // A menu's kind of scene: a source that gives nothing to walk on.
    scenes.addToBuild("Menu", [](Scene& s) {
        s.createGameObject("Navigation").addComponent<NavMeshSource>().input =
            std::make_shared<NavMeshInput>();
    });
    scenes.loadScene("Start");
    // Puts an unrelated build in the pending place, to see which of the following loads replaces
    // it.
    world.nav->prebuild("Elsewhere", sourceInput(30.f), sourceSettings());
    auto menu = scenes.loadSceneAsync("Menu");
    // One frame is enough to load and activate the menu. Its source holds empty input, so no build
    // is started for it.
    world.engine.frame(1.0 / 60.0);
    ASSERT_TRUE(menu->isDone());
    ASSERT_NE(world.nav->pendingPrebuild(), nullptr);
    EXPECT_EQ(world.nav->pendingPrebuild()->cacheName(), "Elsewhere") << "nothing to build: left alone";

    while (!world.nav->pendingPrebuild()->finished()) std::this_thread::yield();  // its worker ends
    auto load = scenes.loadSceneAsync("SourceWorld");
    // Holding back activation stops the load at 0.9, when the scene is staged but not yet active.
    // The build ahead must have started by then.
    load->allowSceneActivation = false;
    world.engine.frame(1.0 / 60.0);
    ASSERT_FLOAT_EQ(load->progress(), 0.9f);
    ASSERT_NE(world.nav->pendingPrebuild(), nullptr);
    EXPECT_EQ(world.nav->pendingPrebuild()->cacheName(), "SourceWorld");
    // The new build takes the pending place, but the finished mesh it pushes out is written to the
    // cache first and not lost.
    EXPECT_TRUE(std::filesystem::exists(folder.file("Elsewhere.navmesh"))) << "the finished one is kept";
    // Leaves only the record of the activation to be counted.
    records.clear();
    load->allowSceneActivation = true;
    world.engine.frame(1.0 / 60.0);
    ASSERT_TRUE(load->isDone());
    ASSERT_EQ(records.size(), 1u);
    // The activated scene took over the mesh begun while it was staged.
    EXPECT_EQ(records[0]["background"], true);
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::calculatePath(kWest, kEast, NavMesh::AllAreas, path));
}
