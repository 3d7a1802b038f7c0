/*
 * Checks how scenes replace one another: immediate loads, background loads that wait for
 * permission to activate, and builders that yield so their work spreads over frames. The fixture
 * registers "First" and "Second" as build indices 0 and 1, and tests add further scenes after
 * them. An immediate load acts at once outside a frame and at the frame's end inside one. A
 * background load is driven by stepping frames while its handle reports progress, holding at 0.9
 * until activation is allowed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SlicedBuild.h"
#include "engine/core/Trace.h"

using namespace bm;

namespace {

constexpr double kDt = 1.0 / 60.0;

struct SceneLoadTest : testing::Test {
    Engine engine;
    std::vector<nlohmann::json> records;
    int listener = 0;
    void SetUp() override {
        // Keeps the scene records and drops other trace output, so tests can count loads by the
        // size of the list.
        listener = Trace::addListener([this](const nlohmann::json& r) {
            if (r["type"] == "scene") records.push_back(r);
        });
        engine.scenes().addToBuild("First", [](Scene& s) { s.createGameObject("InFirst"); });
        engine.scenes().addToBuild("Second", [](Scene& s) { s.createGameObject("InSecond"); });
    }
    // The listener captures the fixture, so it must be removed before the fixture goes away.
    void TearDown() override { Trace::removeListener(listener); }
};

}  // namespace

TEST_F(SceneLoadTest, ImmediateLoadInsideAFrameHappensAtItsEnd) {
    struct Loader : Behaviour {
        bool sawOldScene = false;
        void update() override {
            SceneManager::load("Second");
            sawOldScene = GameObject::find("InFirst") != nullptr;
        }
    };
    engine.scenes().addToBuild("Third", [](Scene& s) { s.createGameObject("L").addComponent<Loader>(); });
    engine.scenes().loadScene("Third");
    engine.frame(kDt);
    EXPECT_EQ(engine.scenes().activeScene().name(), "Second");
    // One record for loading "Third" from outside and one for "Second" from inside the frame. The
    // index is the position in the build list, and frame 0 is the first frame run.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1]["name"], "Second");
    EXPECT_EQ(records[1]["index"], 1);
    EXPECT_EQ(records[1]["frame"], 0);
}

TEST_F(SceneLoadTest, AsyncLoadHoldsActivationUntilAllowed) {
    engine.scenes().loadScene(0);
    auto op = engine.scenes().loadSceneAsync("Second");
    // Set before any frame runs, so the load cannot activate before the test has looked at the
    // waiting state.
    op->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(op->progress(), 0.f);
    engine.run(10, kDt);
    // Built in the background and waiting: the first scene still runs.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(GameObject::find("InFirst"), nullptr);
    EXPECT_EQ(GameObject::find("InSecond"), nullptr);
    op->allowSceneActivation = true;
    engine.frame(kDt);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_NE(GameObject::find("InSecond"), nullptr);
    EXPECT_EQ(GameObject::find("InFirst"), nullptr);
}

TEST_F(SceneLoadTest, UnknownSceneIsLoggedAndNothingHappens) {
    engine.scenes().loadScene(0);
    int errors = 0;
    // The comparison adds 1 for an error and 0 for any other level.
    const int id = Log::addListener([&](LogLevel l, const std::string&) { errors += l == LogLevel::Error; });
    Log::setEcho(false);
    EXPECT_FALSE(engine.scenes().loadScene("Nowhere"));
    EXPECT_FALSE(engine.scenes().loadScene(7));
    EXPECT_FALSE(engine.scenes().loadScene(-1));
    // An unknown name still yields a handle that can be asked, but one that never becomes done.
    // Its error is the fourth, after the three failed calls above.
    auto op = engine.scenes().loadSceneAsync("Nowhere");
    engine.run(3, kDt);
    Log::setEcho(true);
    Log::removeListener(id);
    EXPECT_EQ(errors, 4);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine.scenes().activeScene().name(), "First");
}

namespace {

// A builder in three slices; each part names the frame counter it was made at.
struct SlicedScene {
    std::vector<std::string> made;
    // Becomes true when the builder's stack is torn down before its last part was made.
    bool unwound = false;
    void add(SceneManager& scenes) {
        // The builder keeps a pointer to this object, so a SlicedScene has to outlive the builds
        // that use it.
        scenes.addToBuild("Sliced", [this](Scene& s) {
            struct Guard {
                SlicedScene& owner;
                bool done = false;
                // Runs on a normal finish as well as on an abandoned build; done tells the two
                // apart.
                ~Guard() { owner.unwound = !done; }
            } guard{*this};
            for (int part = 0; part < 3; ++part) {
                // No yield before the first part, so two yields split the three parts into three
                // slices.
                if (part > 0) SlicedBuild::yield();
                made.push_back("Part" + std::to_string(part));
                s.createGameObject(made.back());
            }
            guard.done = true;
        });
    }
};

// Makes an object every frame in whatever scene new objects go to.
struct EveryFrameMaker : Behaviour {
    int made = 0;
    void update() override { GameObject::create("Made" + std::to_string(made++)); }
};

// Loads "First" at once, in a frame, when asked.
struct LoadFirstWhenAsked : Behaviour {
    // Static, so a test can set it without looking up the component, which is replaced on each
    // load of the scene.
    static inline bool asked = false;
    void update() override {
        // Clears the request while reading it. Otherwise the copy in the freshly loaded scene
        // would ask again, frame after frame.
        if (std::exchange(asked, false)) SceneManager::load("First");
    }
};

}  // namespace

TEST_F(SceneLoadTest, ASlicedBuilderBuildsASliceAFrameWhileTheRunningSceneGoesOn) {
    SlicedScene sliced;
    sliced.add(engine.scenes());
    engine.scenes().addToBuild("Maker",
                               [](Scene& s) { s.createGameObject("M").addComponent<EveryFrameMaker>(); });
    engine.scenes().loadScene("Maker");
    auto op = engine.scenes().loadSceneAsync("Sliced");
    op->allowSceneActivation = false;
    for (int frame = 1; frame <= 3; ++frame) {
        engine.frame(kDt);
        EXPECT_EQ(sliced.made.size(), static_cast<size_t>(frame));
        // Progress reaches 0.9 in the third frame, when the last slice is done, and not before.
        EXPECT_EQ(op->progress() >= 0.9f, frame == 3) << "frame " << frame;
    }
    // What the running scene made between slices stayed in it.
    EXPECT_EQ(engine.scenes().activeScene().rootObjects().size(), 4u);
    op->allowSceneActivation = true;
    engine.frame(kDt);
    ASSERT_TRUE(op->isDone());
    std::vector<std::string> names;
    for (GameObject* o : engine.scenes().activeScene().rootObjects()) names.push_back(o->name());
    // No "Made" object among them: a half-built scene does not catch what running code creates
    // between slices.
    EXPECT_EQ(names, (std::vector<std::string>{"Part0", "Part1", "Part2"}));
    EXPECT_FALSE(sliced.unwound);
}

TEST_F(SceneLoadTest, ImmediateLoadsBuildASlicedBuilderWhole) {
    SlicedScene sliced;
    sliced.add(engine.scenes());
    engine.scenes().loadScene("Sliced");
    // All three parts are there without a single frame having run, so the yields do not suspend an
    // immediate load.
    EXPECT_EQ(engine.scenes().activeScene().rootObjects().size(), 3u);
    engine.scenes().loadScene(0);
    struct Loader : Behaviour {
        void update() override { SceneManager::load("Sliced"); }
    };
    // "First" holds a single root object, which now carries the loader; the next frame repeats the
    // check for a load asked for inside a frame.
    engine.scenes().activeScene().rootObjects().front()->addComponent<Loader>();
    engine.frame(kDt);
    EXPECT_EQ(engine.scenes().activeScene().name(), "Sliced");
    EXPECT_EQ(engine.scenes().activeScene().rootObjects().size(), 3u);
}

TEST_F(SceneLoadTest, ABuildDroppedHalfWayIsUnwoundAndLeavesNothing) {
    // Cancelled, beaten by an immediate load, or still building when the engine goes.
    for (const char* how : {"cancel", "immediate", "shutdown"}) {
        SCOPED_TRACE(how);
        SlicedScene sliced;
        // Owned by pointer so that the shutdown case can destroy it mid-build. It is declared
        // after sliced, so it also goes first when the pass ends, while the object its builder
        // points to still exists.
        auto own = std::make_unique<Engine>();
        own->scenes().addToBuild(
            "First", [](Scene& s) { s.createGameObject("InFirst").addComponent<LoadFirstWhenAsked>(); });
        sliced.add(own->scenes());
        own->scenes().loadScene("First");
        auto op = own->scenes().loadSceneAsync("Sliced");
        op->allowSceneActivation = false;
        own->frame(kDt);
        ASSERT_EQ(sliced.made.size(), 1u);
        if (how == std::string("cancel")) own->scenes().cancelAsync(op);
        if (how == std::string("immediate")) {
            LoadFirstWhenAsked::asked = true;
            own->frame(kDt);  // the load comes in a frame and wins at its end
        }
        if (how == std::string("shutdown")) own.reset();
        EXPECT_TRUE(sliced.unwound);
        // Not an exact count, since the immediate case runs one more frame, in which another slice
        // may be built before the load wins.
        EXPECT_LT(sliced.made.size(), 3u);
        // The handle is still read after the engine has gone in the shutdown case, so it must not
        // depend on the engine.
        EXPECT_FALSE(op->isDone());
        if (!own) continue;
        // Enough frames to finish the remaining slices, had the build still been pending.
        own->run(3, kDt);
        EXPECT_EQ(own->scenes().activeScene().name(), "First");
        EXPECT_NE(GameObject::find("InFirst"), nullptr);
        EXPECT_EQ(GameObject::find("Part0"), nullptr);
    }
}

TEST_F(SceneLoadTest, ABuilderThatThrowsBetweenSlicesIsLoggedAndItsSceneStillLoads) {
    engine.scenes().addToBuild("Throws", [](Scene& s) {
        s.createGameObject("Before");
        // Puts the throw into the second slice, so it happens when the build is resumed and not
        // when it begins.
        SlicedBuild::yield();
        throw std::runtime_error("no city today");
    });
    engine.scenes().loadScene(0);
    std::vector<std::string> errors;
    const int id = Log::addListener([&](LogLevel l, const std::string& text) {
        if (l == LogLevel::Error) errors.push_back(text);
    });
    Log::setEcho(false);
    auto op = engine.scenes().loadSceneAsync("Throws");
    engine.run(3, kDt);
    Log::setEcho(true);
    Log::removeListener(id);
    EXPECT_TRUE(op->isDone());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "building scene \"Throws\" failed: no city today");
    // What was made before the throw is kept; the scene goes live with it.
    EXPECT_NE(GameObject::find("Before"), nullptr);
}
