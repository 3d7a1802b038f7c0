/*
 * These tests build the open world scene in fresh engines and check what comes out: that a seed
 * settles the whole scene, which tagged objects it holds, what the navigation mesh is built from,
 * and how the block count setting is limited. Settings, prefs and the log are static and outlive
 * an engine, so they are set before a scene is loaded and put back afterwards. Two tests read the
 * scene's object list directly; the navigation test also listens to trace records and compares the
 * mesh input with a newly generated city layout.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "content/RegisterScenes.h"
#include "content/scenes/OpenWorldScene.h"
#include "content/world/GameLayers.h"
#include "content/world/PickupSpin.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Trace.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/SceneNames.h"
#include "tests/support/LoggedWarnings.h"
#include "tests/support/TestFiles.h"

using namespace bm;

namespace {

// Builds the open world in a fresh engine and hashes every object's name, tag, layer, active
// flag and pose, in scene order.
uint64_t sceneHash(const char* seed, int* buildings = nullptr) {
    // Both settings go in before the load, since the city is built from them. The block count is
    // the same in every call, so the seed is the only input that differs between two hashes.
    Settings::set("city.seed", seed);
    Settings::set("city.blocks", "4");
    Prefs::use(std::make_shared<MemoryPrefStore>());  // the same saved progress every time
    Engine engine;
    EngineSetupOptions options;
    options.navCacheFolder = "-";
    installEngineSystems(engine, options);
    content::registerScenes(engine.scenes());
    engine.scenes().loadScene(std::string(SceneNames::OpenWorld));
    uint64_t h = 1469598103934665603ULL;
    // Each byte is xored in before the multiplication, and the unsigned product wraps at 64 bits.
    // The result depends on order: the same objects listed in another order give another hash.
    auto add = [&](const std::string& s) {
        for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
    };
    char buf[160];
    for (const auto& o : engine.scenes().activeScene().objects()) {
        if (!o) continue;
        const Vec3 p = o->transform().position(), e = o->transform().eulerAngles(),
                   s = o->transform().lossyScale();
        // The pose is rounded before it is hashed, positions and scales to three decimals and
        // angles to two: an x of 12.34567 goes in as 12.346, so smaller differences do not count.
        std::snprintf(buf, sizeof buf, "|%d|%d|%.3f,%.3f,%.3f|%.2f,%.2f,%.2f|%.3f,%.3f,%.3f;", o->layer(),
                      o->activeSelf(), double(p.x), double(p.y), double(p.z), double(e.x), double(e.y),
                      double(e.z), double(s.x), double(s.y), double(s.z));
        add(o->name() + "|" + o->tag() + buf);
        // With a start of 0, rfind can match only at the very beginning, which makes it a prefix
        // test: "Building_3" is checked and counted, "Building_3_Roof" is not.
        if (buildings && o->name().rfind("Building_", 0) == 0 &&
            o->name().find("_Roof") == std::string::npos) {
            const auto* r = o->getComponent<MeshRenderer>();
            // These are EXPECT checks because a fatal ASSERT returns without a value, which a
            // function returning the hash cannot do.
            EXPECT_EQ(o->layer(), content::layers::Crawlable);
            EXPECT_TRUE(r && r->isStatic);
            EXPECT_NE(o->getComponent<BoxCollider>(), nullptr);
            ++*buildings;
        }
    }
    return h;
}

// Gives each test an empty in-memory save and a quiet log. Engines are locals of the test bodies,
// so they are already destroyed when TearDown clears the settings and takes the store away.
struct OpenWorldScene : testing::Test {
    void SetUp() override {
        Prefs::use(std::make_shared<MemoryPrefStore>());
        Log::setEcho(false);
    }
    void TearDown() override {
        Settings::clear();
        Log::setEcho(true);
        Prefs::use(nullptr);
    }
};

}  // namespace

TEST_F(OpenWorldScene, SameSeedGivesTheSameSceneAndAnotherSeedAnother) {
    // The count shows that the building checks inside sceneHash really ran; with no building found
    // they would pass unnoticed. Only the first call passes it, so the later builds are hashed
    // without those checks.
    int buildings = 0;
    const uint64_t first = sceneHash("7", &buildings);
    EXPECT_GT(buildings, 0);
    EXPECT_EQ(sceneHash("7"), first);
    EXPECT_NE(sceneHash("8"), first);
}

TEST_F(OpenWorldScene, HoldsNineTaggedMissionStartsAndThePickupsTheTriggersRead) {
    Settings::set("city.blocks", "4");
    Engine engine;
    EngineSetupOptions options;
    options.navCacheFolder = "-";
    installEngineSystems(engine, options);
    content::registerScenes(engine.scenes());
    engine.scenes().loadScene(std::string(SceneNames::OpenWorld));
    std::map<std::string, int> tags;
    const std::set<std::string> spinning = {"Coin", "Health", "Skins", "Head", "Braclet", "GiftBox"};
    for (const auto& o : engine.scenes().activeScene().objects())
        if (o && !o->isTemplate()) {
            // A tag seen for the first time starts from 0. Templates were passed over above, so
            // the totals below count only real scene objects.
            ++tags[o->tag()];
            // Every pickup turns and glows, so it reads as something to take.
            if (!spinning.count(o->tag())) continue;
            EXPECT_NE(o->getComponent<content::PickupSpin>(), nullptr) << o->name();
            // A pickup without a renderer of its own is let through. For the others the fallback
            // colour is black, so a material with no emission set reads 0 and fails.
            if (auto* r = o->getComponent<MeshRenderer>()) {
                EXPECT_GT(r->material()->getColor("_EmissionColor", Vec4(0.f)).x, 0.f) << o->name();
            }
        }
    // Looking up a tag that never occurred yields 0, so a missing start point shows up as a failed
    // count, with its number as the message.
    for (int m = 1; m <= 9; ++m) EXPECT_EQ(tags["Mission_" + std::to_string(m)], 1) << m;
    EXPECT_EQ(tags["GiftBox"], 1);
    EXPECT_EQ(tags["Player"], 1);
    EXPECT_GT(tags["Coin"], 0);
    EXPECT_GT(tags["Health"], 0);
    // World pickups and the item set's showcase (copied at the start of play).
    EXPECT_EQ(tags["Skins"], 10);
    EXPECT_EQ(tags["Head"], 10);
    EXPECT_EQ(tags["Braclet"], 10);
    EXPECT_EQ(tags["LockVehicle"], 18);
}

TEST_F(OpenWorldScene, APlayFromTheSplashFindsTheNavigationMeshOfTheWalkableCityBuiltAhead) {
    Settings::set("city.blocks", "4");
    bm::test::TempFolder cache;
    std::vector<nlohmann::json> records;
    // Trace listeners are not tied to an engine, so this one is in place before the engine starts
    // and hears of the mesh whenever it is made. It writes into `records` by reference and must
    // not outlive it.
    const int listener = Trace::addListener([&](const nlohmann::json& r) {
        if (r["type"] == "nav") records.push_back(r);
    });
    {
        // The inner block ends the engine before the listener is removed and before the temporary
        // cache folder goes out of scope.
        Engine engine;
        EngineSetupOptions options;
        options.navCacheFolder = cache.path().string();
        installEngineSystems(engine, options);
        content::registerScenes(engine.scenes());
        engine.scenes().loadScene(0);
        auto* nav = engine.system<NavigationSystem>();
        ASSERT_NE(nav->pendingPrebuild(), nullptr) << "the splash starts the open world's mesh";
        EXPECT_EQ(nav->pendingPrebuild()->cacheName(), SceneNames::OpenWorld);
        engine.run(3, 1.0 / 60.0);

        engine.scenes().loadScene(std::string(SceneNames::OpenWorld));
        // A single record, marked as background work, shows that the load took the mesh begun
        // during the splash and did not build a second one.
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0]["background"], true);
        EXPECT_GT(records[0]["polys"].get<int>(), 0);

        // Built from the streets, slabs and buildings alone: nothing outside the city's
        // edge, nothing above the slabs' tops (props, roofs), every building closed.
        const content::CityLayout city = content::generateCity(content::openWorldCityConfig());
        // The mesh input is gathered again from the loaded scene and compared with a layout
        // generated from the same settings, so the two must agree on the city's edges and on one
        // obstacle for each building.
        const NavMeshInput input = nav->collect(engine.scenes().activeScene());
        Vec3 min, max;
        input.bounds(min, max);
        EXPECT_GE(min.x, -city.halfExtent);
        EXPECT_LE(max.x, city.halfExtent);
        EXPECT_GE(min.z, -city.halfExtent);
        EXPECT_LE(max.z, city.halfExtent);
        EXPECT_LE(max.y, 0.2f);
        EXPECT_EQ(input.obstacles.size(), city.buildings.size());
        NavMeshHit hit;
        // The mesh must have a walkable point within 2 m of where the hero starts.
        EXPECT_TRUE(NavMesh::samplePosition(city.heroSpawn, hit, 2.f, NavMesh::AllAreas));
    }
    Trace::removeListener(listener);
}

// Finite sizes are clamped to 3 to 40 blocks: "2" becomes 3 and "400" becomes 40. Values that are
// not finite fall back to 10 instead, so "-inf" gives 10, not 3. Each correction logs one warning,
// and an accepted value such as "7" logs none.
TEST(OpenWorldCitySize, TheSettingIsBroughtIntoTheSizesTheCitySupportsWithAMessage) {
    struct Case {
        const char* setting;
        int blocks;
        int warnings;
    } cases[] = {{"7", 7, 0},    {"2", 3, 1},    {"0", 3, 1},    {"-1", 3, 1},
                 {"400", 40, 1}, {"nan", 10, 1}, {"-inf", 10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        // Made anew for each case and before the setting is read, so a count covers that case
        // alone.
        bm::test::LoggedWarnings warnings;
        Settings::set("city.blocks", c.setting);
        const content::CityConfig config = content::openWorldCityConfig();
        EXPECT_EQ(config.blocksX, c.blocks);
        EXPECT_EQ(config.blocksZ, c.blocks);
        EXPECT_EQ(warnings.count("city.blocks"), c.warnings);
    }
    // This test has no fixture, so it clears the settings itself; otherwise the last "-inf" would
    // reach later tests.
    Settings::clear();
}
