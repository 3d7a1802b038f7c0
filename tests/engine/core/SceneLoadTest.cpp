#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

using namespace bm;

namespace {

constexpr double kDt = 1.0 / 60.0;

struct SceneLoadTest : testing::Test {
    Engine engine;
    std::vector<nlohmann::json> records;
    int listener = 0;
    void SetUp() override {
        listener = Trace::addListener([this](const nlohmann::json& r) {
            if (r["type"] == "scene") records.push_back(r);
        });
        engine.scenes().addToBuild("First", [](Scene& s) { s.createGameObject("InFirst"); });
        engine.scenes().addToBuild("Second", [](Scene& s) { s.createGameObject("InSecond"); });
    }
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
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1]["name"], "Second");
    EXPECT_EQ(records[1]["index"], 1);
    EXPECT_EQ(records[1]["frame"], 0);
}

TEST_F(SceneLoadTest, AsyncLoadHoldsActivationUntilAllowed) {
    engine.scenes().loadScene(0);
    auto op = engine.scenes().loadSceneAsync("Second");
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
    const int id = Log::addListener([&](LogLevel l, const std::string&) { errors += l == LogLevel::Error; });
    Log::setEcho(false);
    EXPECT_FALSE(engine.scenes().loadScene("Nowhere"));
    EXPECT_FALSE(engine.scenes().loadScene(7));
    EXPECT_FALSE(engine.scenes().loadScene(-1));
    auto op = engine.scenes().loadSceneAsync("Nowhere");
    engine.run(3, kDt);
    Log::setEcho(true);
    Log::removeListener(id);
    EXPECT_EQ(errors, 4);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine.scenes().activeScene().name(), "First");
}
