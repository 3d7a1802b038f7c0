#pragma once
// An engine with the standard systems and the null renderer, and a scene built by a lambda.
#include <gtest/gtest.h>

#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace bm::test {

struct RenderSceneTest : testing::Test {
    Engine engine;
    RenderSceneTest() {
        Log::setEcho(false);
        installEngineSystems(engine);
    }
    ~RenderSceneTest() override { Log::setEcho(true); }
    RenderSystem& render() { return *engine.system<RenderSystem>(); }
    void load(SceneBuilder builder) {
        engine.scenes().addToBuild("Test" + std::to_string(engine.scenes().sceneCountInBuild()),
                                   std::move(builder));
        engine.scenes().loadScene(engine.scenes().sceneCountInBuild() - 1);
    }
};

}  // namespace bm::test
